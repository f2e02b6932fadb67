/*
 * Plays a new player's first session from the how-to-play pages through the tutorial match and
 * back to the menu, then checks what was saved. Taps come from a generated script and the match is
 * played by the autoplayer. The game and its platform live in an inner block, so they are gone
 * before the save is exported from the same data folder by a separate run of the app. The home
 * variables point into a temporary folder meanwhile, which keeps the player's real files out of
 * it.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <nlohmann/json.hpp>

#include <sstream>
#include <string>

#include "app/runner/App.h"
#include "app/runner/Autoplayer.h"
#include "app/runner/GamePlatform.h"
#include "app/runner/Options.h"
#include "game/modes/Gamemode.h"
#include "game/persistence/GameSettings.h"
#include "game/progression/XpManager.h"
#include "game/shell/GameState.h"
#include "tests/menus/HowToPlayRig.h"
#include "tests/platform/TempFolder.h"

namespace {

using howto_test::kFrame;

// Points HOME and XDG_DATA_HOME into a temporary folder for the test, and back afterwards.
class HomeInTemp {
public:
    // Copies the old values before setting new ones, since the pointer from getenv may stop being
    // valid after setenv. An empty optional marks a variable that was not set.
    explicit HomeInTemp(const TempFolder& dir) {
        for (const char* name : {"HOME", "XDG_DATA_HOME"}) {
            const char* old = getenv(name);
            saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        }
        setenv("HOME", (dir / "home").c_str(), 1);
        // The place the XDG rules give by default under HOME, so both variables lead to the same
        // tree.
        setenv("XDG_DATA_HOME", (dir / "home" / ".local" / "share").c_str(), 1);
    }
    ~HomeInTemp() {
        for (const auto& [name, value] : saved_) {
            // A variable that did not exist before is removed, as setting it to an empty text
            // would not be the same.
            if (value)
                setenv(name, value->c_str(), 1);
            else
                unsetenv(name);
        }
    }
    // A copy would restore the environment a second time, perhaps in the middle of a test.
    HomeInTemp(const HomeInTemp&) = delete;
    HomeInTemp& operator=(const HomeInTemp&) = delete;

private:
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

// The save document of a data folder, as the player's --export-save writes it.
nlohmann::json exportedSave(const std::filesystem::path& data) {
    std::ostringstream out, err;
    const int code = halvo::app::runApp(
        {"--headless", "--data-dir", data.string(), "--export-save", "-"}, out, err);
    // EXPECT and not ASSERT, because ASSERT can only be used in a function returning void.
    EXPECT_EQ(code, 0) << err.str();
    // Exceptions are off, so unreadable output gives a discarded value, and the caller's is_object
    // check fails on it.
    return nlohmann::json::parse(out.str(), nullptr, false);
}

std::optional<bool> savedSetting(const nlohmann::json& doc, const std::string& name) {
    // The document must contain GameSettings, because operator[] on a const json does not handle a
    // missing key. Names and values are parallel arrays, matched by index.
    const auto& settings = doc["GameSettings"];
    for (std::size_t i = 0; i < settings["BoolsKeys"].size(); ++i) {
        if (settings["BoolsKeys"][i] == name)
            return settings["BoolsValues"][i].get<bool>();
    }
    return std::nullopt;
}

}  // namespace

// A first start on an empty data folder: the pages by tap, the tutorial match played to its
// end, back in the menu without a game over, and the finished tutorial in the save.
TEST(TutorialFlow, AFirstStartPlaysThroughThePagesAndTheTutorialMatchBackToTheMenu) {
    TempFolder dir;
    // Declared after the folder, so the variables are restored before the folder is removed.
    HomeInTemp home(dir);
    halvo::app::Options options;
    options.dataDir = (dir / "data").string();
    // Lives outside the block, because the root that holds the XP is gone when the saved document
    // is compared.
    float xpAfter = -1;
    {
        // Declared before the game so that it outlives it, while the attachment below is declared
        // last and is undone first.
        halvo::app::GamePlatform platform(options, std::nullopt, nullptr);
        howto_test::Game game;
        halvo::app::AttachedPlatform attached(platform, game.e);
        game.boot();
        ASSERT_TRUE(game.panel()->activeSelf());
        EXPECT_FALSE(Halvo::GameSettings::HasUserFinishedTutorial);
        const float xpAtStart = game.root().experience().Xp();

        std::string pages;
        const int count = static_cast<int>(game.howTo().Phases.size());
        // Next is tapped once less than there are pages, then Play. With 3 pages: Next at 0.2 and
        // 0.4, Play at 0.6, and the script runs for 0.9 seconds.
        for (int i = 1; i < count; ++i)
            pages += std::to_string(0.2 * i) + " tap HowToPlay/Next\n";
        pages += std::to_string(0.2 * count) + " tap HowToPlay/Play\n";
        ASSERT_TRUE(game.play(pages, 0.2f * static_cast<float>(count) + 0.3f));
        ASSERT_EQ(game.e.currentScene(), "gameplay");
        ASSERT_NE(Halvo::Gamemode::currentMode, nullptr);
        EXPECT_EQ(Halvo::Gamemode::currentMode->gameMode, Halvo::GameModesEnum::Tutorial);
        EXPECT_FALSE(game.shown("PowerControl")) << "the tutorial has no power";

        halvo::app::Autoplayer player(7, game.e.input().screenSize());
        // The input keeps a pointer to this local player, so the source is cleared again after the
        // loop.
        game.e.input().setSource(&player);
        // A beginner reaches the tutorial's goal within a few minutes of play.
        for (int frame = 0; frame < 60 * 60 * 10 && game.e.currentScene() == "gameplay"; ++frame)
            game.e.tick(kFrame);
        game.e.input().setSource(nullptr);

        // Also catches a match that did not finish within the 36000 frames allowed, as the second
        // startmenu would be missing.
        EXPECT_EQ(game.loaded, "startmenu;gameplay;startmenu;") << "no game-over scene";
        EXPECT_TRUE(game.root().State->IsCurrentState(Halvo::GameStates::MainMenu));
        EXPECT_TRUE(Halvo::GameSettings::HasUserFinishedTutorial);
        EXPECT_NEAR(game.root().experience().Xp(), xpAtStart + 1.15f, 1e-4f);
        xpAfter = game.root().experience().Xp();
        ASSERT_NE(game.panel(), nullptr);
        EXPECT_FALSE(game.panel()->activeSelf()) << "the panel opens only on the first frame";
        game.run(0.1f);
        // Writes what is still waiting before the platform goes away, as the export below reads
        // the files and not this game's memory.
        platform.writeEverythingPending();
    }
    const nlohmann::json doc = exportedSave(dir / "data");
    ASSERT_TRUE(doc.is_object());
    // A setting missing from the document comes back as an empty optional, which does not equal
    // true.
    EXPECT_EQ(savedSetting(doc, "HasUserFinishedTutorial"), true);
    EXPECT_NEAR(doc["XpManager"]["xp"].get<float>(), xpAfter, 1e-4f);
}
