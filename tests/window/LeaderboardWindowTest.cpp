#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

#include "app/runner/ModeChoice.h"
#include "engine/render/Palette.h"
#include "engine/scene/Engine.h"
#include "game/modes/Gamemode.h"
#include "game/shell/GameOverManager.h"
#include "tests/window/WindowShot.h"

using namespace window_test;

namespace {

// A column just inside the leaderboard lines' left edge, where a line shows its own colour.
constexpr int kLineEdgeX = 38;

// A difference of 14 or more in a single channel is enough to reject the pixel.
bool near(const std::uint8_t* px, engine::Color c) {
    return std::abs(px[0] - c.r * 255) < 14 && std::abs(px[1] - c.g * 255) < 14 &&
           std::abs(px[2] - c.b * 255) < 14;
}

// The game over of a lost arcade match with the leaderboard tapped open, drawn by the window.
Picture shootLeaderboard() {
    const std::string file = freshShot("leaderboard-en.png");
    const std::string taps = shotPath("leaderboard-taps.txt");
    std::ofstream(taps) << "1.0 tap GameOver/Leaderboard\n";
    halvo::window::WindowOptions options;
    options.inputScript = taps;
    options.screenshots.push_back({file, 2.5});
    int code = runGameShot(options, TestGameStart{}, [](engine::Engine& e) {
        Halvo::Gamemode& mode = halvo::app::chooseMode("BasicSA", std::nullopt);
        Halvo::Gamemode::currentMode = &mode;
        Halvo::Gamemode::lastPlayed = mode.gameMode;
        mode.SetHiscoreAndPlaycount(321);
        Halvo::GameOverManager::isSessionSuccess = false;
        Halvo::GameOverManager::score = 321;
        e.loadScene("gameover");
    });
    EXPECT_EQ(code, 0);
    return loadPicture(file);
}

}  // namespace

TEST(LeaderboardWindow, ATapOnTheGameOversButtonDrawsTheBoardWithThePlayersLineInView) {
    Picture p = shootLeaderboard();
    ASSERT_FALSE(p.empty());
    // The window covers the game over's red: under the list it shows the page colour.
    const auto* corner = p.at(12, 900);
    // The casts make a failure print numbers; a std::uint8_t would be streamed as a character.
    EXPECT_TRUE(near(corner, engine::Palette::background()))
        << int(corner[0]) << "," << int(corner[1]) << "," << int(corner[2]);
    // Exactly one line, in view, is emphasised.
    int emphasisedRows = 0;
    for (int y = 160; y < 930; ++y) {
        // Each matching row adds one, so two emphasised lines of about 50 rows would bring the sum
        // to 100, over the limit of 70, and a line cut down to 30 rows would miss the lower limit
        // of 40.
        emphasisedRows += near(p.at(kLineEdgeX, y), engine::Palette::button()) ? 1 : 0;
    }
    EXPECT_GT(emphasisedRows, 40);  // one line of 64 units, less its rounded corners
    EXPECT_LT(emphasisedRows, 70);
}
