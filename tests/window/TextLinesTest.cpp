// The window's text renderer, on a software renderer: where the lines of a text land.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/RichText.h"
#include "engine/sdl/SdlTextRenderer.h"
#include "tests/window/SoftwareCanvas.h"
#include "tests/window/WindowShot.h"

namespace {

constexpr int kWidth = 400, kHeight = 200;

struct Columns {
    int left = kWidth, right = -1;
};

// Draws `text` centred on the picture and returns the columns its first line's pixels span
// (the upper half of the picture holds the first of two lines).
Columns firstLineColumns(const std::string& text) {
    const window_test::SoftwareCanvas canvas(kWidth, kHeight);
    if (!canvas.renderer())
        return {};
    SDL_SetRenderDrawColor(canvas.renderer(), 0, 0, 0, 255);
    SDL_RenderClear(canvas.renderer());
    {
        // fontconfig keeps allocations that cannot be traced to the game, as in the other
        // window tests.
        const window_test::LeakCheckPaused paused;
        engine::SdlTextRenderer texts(canvas.renderer(), "");
        engine::DrawItem item;
        item.kind = engine::DrawItem::Kind::Text;
        item.runs = engine::RichText::parse(text);
        item.fontPixels = 40;
        item.origin = {kWidth / 2.0f, kHeight / 2.0f};
        texts.draw(item);
        SDL_RenderFlush(canvas.renderer());
    }
    Columns c;
    const SDL_Surface& surface = canvas.surface();
    const auto* pixels = static_cast<const unsigned char*>(surface.pixels);
    for (int y = 0; y < kHeight / 2; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (pixels[y * surface.pitch + x * 4] > 128) {
                c.left = std::min(c.left, x);
                c.right = std::max(c.right, x);
            }
        }
    }
    return c;
}

class TextLines : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    void TearDown() override { TTF_Quit(); }
};

}  // namespace

// The game-over title of a lost stage is "Stage N \nfailed": its first line used to sit half
// a space left of the centre.
TEST_F(TextLines, ASpaceBeforeALineBreakDoesNotMoveACentredLine) {
    const Columns plain = firstLineColumns("Stage 1\nfailed");
    ASSERT_GE(plain.right, plain.left) << "nothing was drawn";
    for (const std::string spaced : {"Stage 1 \nfailed", "Stage 1   \nfailed"}) {
        const Columns c = firstLineColumns(spaced);
        EXPECT_EQ(c.left, plain.left) << spaced;
        EXPECT_EQ(c.right, plain.right) << spaced;
    }
}
