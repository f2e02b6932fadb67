// The window's text renderer, on a software renderer: where the lines of a text land.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/RichText.h"
#include "engine/sdl/SdlTextRenderer.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

constexpr int kWidth = 400, kHeight = 200;

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct RendererFree {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};

struct Columns {
    int left = kWidth, right = -1;
};

// Draws `text` centred on the picture and returns the columns its first line's pixels span
// (the upper half of the picture holds the first of two lines).
Columns firstLineColumns(const std::string& text) {
    std::unique_ptr<SDL_Surface, SurfaceFree> surface(
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32));
    std::unique_ptr<SDL_Renderer, RendererFree> renderer(SDL_CreateSoftwareRenderer(surface.get()));
    if (!renderer)
        return {};
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer.get());
    {
        // fontconfig keeps allocations that cannot be traced to the game, as in the other
        // window tests.
#if defined(__SANITIZE_ADDRESS__)
        __lsan_disable();
#endif
        engine::SdlTextRenderer texts(renderer.get(), "");
        engine::DrawItem item;
        item.kind = engine::DrawItem::Kind::Text;
        item.runs = engine::RichText::parse(text);
        item.fontPixels = 40;
        item.origin = {kWidth / 2.0f, kHeight / 2.0f};
        texts.draw(item);
        SDL_RenderFlush(renderer.get());
#if defined(__SANITIZE_ADDRESS__)
        __lsan_enable();
#endif
    }
    Columns c;
    const auto* pixels = static_cast<const unsigned char*>(surface->pixels);
    for (int y = 0; y < kHeight / 2; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (pixels[y * surface->pitch + x * 4] > 128) {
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
