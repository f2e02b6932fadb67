#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>

#include "engine/render/ProceduralArt.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/sdl/SdlDrawer.h"
#include "tests/modes/StageMapFixture.h"
#include "tests/window/SoftwareCanvas.h"
#include "tests/window/WindowShot.h"

namespace {

// The map's area of the 540 × 960 frame: 480 × 120 at the centre.
constexpr int kLeft = 30, kTop = 420, kWidth = 480, kHeight = 120;

// Draws a stage map, in an engine of its own as a run of the game has, with the window's own
// drawer on a software renderer, and returns the pixels of the map's area.
std::string mapPicture(float key, int stage) {
    engine::SpriteLibrary sprites;
    engine::ProceduralArt::addAll(sprites);
    modes_test::StageMapRig rig;
    rig.render.setSprites(&sprites);
    rig.show(key, stage);
    rig.e.tick(modes_test::kFrame);

    const window_test::SoftwareCanvas canvas(540, 960);
    if (!canvas.renderer())
        return {};
    {
        // The font lookup keeps allocations in fontconfig that cannot be traced to the game, as
        // in the other window tests.
        const window_test::LeakCheckPaused paused;
        engine::SdlDrawer drawer(canvas.renderer(), &sprites, "");
        drawer.draw(rig.render.drawList());
        SDL_RenderFlush(canvas.renderer());
    }
    std::string out;
    const SDL_Surface& surface = canvas.surface();
    const auto* pixels = static_cast<const char*>(surface.pixels);
    for (int y = kTop; y < kTop + kHeight; ++y)
        out.append(pixels + y * surface.pitch + kLeft * 4, kWidth * 4);
    return out;
}

class StageMapPicture : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    void TearDown() override { TTF_Quit(); }
};

}  // namespace

TEST_F(StageMapPicture, TwoRunsDrawByteIdenticalPicturesForTheSameModeAndStage) {
    const std::string first = mapPicture(13, 12);
    ASSERT_EQ(first.size(), static_cast<std::size_t>(kWidth * kHeight * 4));
    // Something is drawn: not one flat colour.
    EXPECT_NE(first.find_first_not_of(first.substr(0, 4)), std::string::npos);
    EXPECT_EQ(first, mapPicture(13, 12));
    EXPECT_NE(first, mapPicture(12, 12));
    EXPECT_NE(first, mapPicture(13, 11));
}
