#include <gtest/gtest.h>

#include <string>

#include "app/runner/ModeChoice.h"
#include "engine/render/Palette.h"
#include "engine/scene/Engine.h"
#include "game/modes/Gamemode.h"
#include "game/shell/GameOverManager.h"
#include "tests/window/WindowShot.h"

using namespace window_test;

namespace {

// Pixels of the 540 × 960 window from the top left: the middle of the stage text, a point of
// the Retry button above its label, and a corner of the background.
constexpr int kStageTextX = 270, kStageTextY = 160;
constexpr int kRetryX = 150, kRetryY = 750;

// The game-over screen of a won third Basic stage, drawn by the window in `language`.
Picture shootGameOver(const std::string& language) {
    const std::string file = freshShot("gameover-" + language + ".png");
    halvo::window::WindowOptions options;
    options.screenshots.push_back({file, 2.5});
    int code = runGameShot(options, startIn(language), [](engine::Engine& e) {
        Halvo::Gamemode& mode = halvo::app::chooseMode("BasicStage", 3);
        Halvo::Gamemode::currentMode = &mode;
        Halvo::Gamemode::lastPlayed = mode.gameMode;
        mode.StageResult(true, 99);
        Halvo::GameOverManager::isSessionSuccess = true;
        Halvo::GameOverManager::score = 40;
        e.loadScene("gameover");
    });
    EXPECT_EQ(code, 0);
    return loadPicture(file);
}

}  // namespace

TEST(GameOverWindow, TheWindowDrawsTheGameOverScreenInEitherLanguage) {
    Picture english = shootGameOver("en");
    Picture french = shootGameOver("fr");
    ASSERT_FALSE(english.empty());
    ASSERT_FALSE(french.empty());
    for (const Picture* p : {&english, &french}) {
        expectColour(*p, 2, 2, engine::Color{0.06f, 0.32f, 0.14f, 1}, "won background");
        expectColour(*p, kRetryX, kRetryY, engine::Palette::button(), "Retry");
    }
    // The square is 120 by 120 pixels, so more than 720 of its 14400 must differ.
    EXPECT_GT(differingShare(english, french, kStageTextX, kStageTextY, 60), 0.05);
}
