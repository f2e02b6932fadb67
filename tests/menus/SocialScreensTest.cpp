#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <sstream>
#include <string>

#include "app/runner/RunnerScenes.h"
#include "app/runner/RunnerServices.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/AssetsFolder.h"
#include "engine/platform/Localization.h"
#include "engine/platform/SocialServiceDouble.h"
#include "engine/scene/Engine.h"
#include "engine/ui/UiText.h"
#include "engine/ui/WidgetTapTargets.h"
#include "game/modes/Gamemode.h"
#include "game/persistence/GameSettings.h"
#include "game/progression/Achievement.h"
#include "game/ui/ConfirmBox.h"
#include "game/ui/MenuSlide.h"
#include "game/ui/Terms.h"
#include "tests/menus/MenuGame.h"
#include "tests/support/LayoutCheck.h"

namespace {

using engine::SocialCall;

// The game in English on its main menu, signed in to the social service's double.
class SocialScreens : public menu_test::MenuGame {
protected:
    void beforeStart() override {
        e.setService<engine::SocialService>(&social);
        // The double is added as an engine system besides being the service, and TearDown has to
        // undo both.
        e.addSystem(&social);
        social.setPlayer("me", "Me");
        social.setAuthenticated(true);
    }
    void SetUp() override {
        MenuGame::SetUp();
        Halvo::GameSettings::isSocialServiceAllowed.Value(true);
        // ForceClose reports whether it closed a box, so this repeats until none is left. An open
        // box could cover the buttons the scripts tap.
        while (Halvo::ConfirmBox::ForceClose()) {
        }
        run(0.2f);
    }
    void TearDown() override {
        // The double is a member of this class and is destroyed before the engine in the base
        // class, so the engine must let go of its pointer first.
        e.removeSystem(&social);
        e.setService<engine::SocialService>(nullptr);
        MenuGame::TearDown();
    }
    // The label and the value of a line of the window, or of the message when `line` is 0.
    std::string shown(int line, const char* part = "Label") {
        if (line == 0) {
            engine::GameObject* m = e.find("Social/Message");
            return m ? m->getComponent<engine::UiText>()->text : "<none>";
        }
        engine::GameObject* l = e.find("Social/Line" + std::to_string(line));
        // Searched below the line itself, because the lines share the part names Label and Value.
        engine::GameObject* p = l ? l->findChild(part) : nullptr;
        return p ? p->getComponent<engine::UiText>()->text : "<none>";
    }
    // False both when the window does not exist and when it exists but is hidden.
    bool windowShown() {
        engine::GameObject* w = e.find("Social");
        return w && w->activeInHierarchy();
    }
    // The service's board of a mode, named as the configuration would.
    std::string board(const char* modeName) {
        // Finds the mode by its enum name among those with a leaderboard and writes the id into
        // it, so calling this has an effect even if the result is ignored. An empty string means
        // no such board.
        for (Halvo::Gamemode* m : Halvo::Gamemode::thisSet()) {
            if (m->hybridLeaderboard && Halvo::GameModesEnumName(m->gameMode) == modeName) {
                m->hybridLeaderboard->leaderboardId = std::string("board-") + modeName;
                return m->hybridLeaderboard->leaderboardId;
            }
        }
        return "";
    }

    engine::SocialServiceDouble social;
};

}  // namespace

TEST_F(SocialScreens, TheLeaderboardsListShowsTheServicesScoresBestFirst) {
    const std::string id = board("BasicSA");
    ASSERT_FALSE(id.empty());
    social.addScore(id, "u1", "Ada", 900);
    social.addScore(id, "u2", "Bob", 1200);
    ASSERT_TRUE(play("0.1 tap Menu/Leaderboards\n", 0.6f));
    ASSERT_TRUE(windowShown());
    EXPECT_EQ(shown(2), "1. Bob");
    EXPECT_EQ(shown(2, "Value"), "1,200");
    EXPECT_EQ(shown(3), "2. Ada");
    EXPECT_EQ(e.find("Social/Message"), nullptr);  // hidden once lines are there
}

TEST_F(SocialScreens, AFailingOrEmptyServiceIsSaidOnTheScreen) {
    // Called for its effect: the board gets an id but no scores, which leads to the "no scores"
    // text and not to the failure text.
    board("BasicSA");
    ASSERT_TRUE(play("0.1 tap Menu/Leaderboards\n", 0.6f));
    EXPECT_EQ(shown(0), Halvo::Terms::Text("social/NoScores"));
    ASSERT_TRUE(play("0.1 tap Social/Close\n", 0.3f));
    // Set while the window is closed, so reopening it makes a fresh request that fails.
    social.failWith(SocialCall::LoadScores, engine::SocialStatus::NetworkError);
    ASSERT_TRUE(play("0.1 tap Menu/Leaderboards\n", 0.6f));
    EXPECT_EQ(shown(0), Halvo::Terms::Text("social/Failed"));
    // A failed request must leave no lines, not even the first.
    EXPECT_EQ(shown(1), "<none>");
    ASSERT_TRUE(play("0.1 tap Social/Close\n", 0.3f));
    // A different call failing for a different reason must end in the same failure text.
    social.failWith(SocialCall::LoadAchievements, engine::SocialStatus::NotAuthenticated);
    ASSERT_TRUE(play("0.1 tap Menu/Trophies\n", 0.6f));
    EXPECT_EQ(shown(0), Halvo::Terms::Text("social/Failed"));
}

TEST_F(SocialScreens, TheAchievementsListShowsAnUnlockedOne) {
    Halvo::Achievement* first = Halvo::Achievement::thisSet().front();
    // The id has to be set before the unlock, which passes it to the service to name the
    // achievement.
    first->setGooglePlayAchievement("ach-first");
    social.unlockAchievement(first->googlePlayAchievement, nullptr);
    run(0.1f);
    ASSERT_TRUE(play("0.1 tap Menu/Trophies\n", 0.6f));
    ASSERT_TRUE(windowShown());
    EXPECT_EQ(shown(1), first->objective->description);
    EXPECT_EQ(shown(1, "Value"), Halvo::Terms::Text("social/Unlocked"));
}

TEST_F(SocialScreens, TheBackKeyClosesTheWindowAndStaysOnTheMenu) {
    ASSERT_TRUE(play("0.1 tap Menu/Leaderboards\n", 0.6f));
    ASSERT_TRUE(windowShown());
    ASSERT_TRUE(play("0.1 back\n", 0.5f));
    EXPECT_FALSE(windowShown());
    EXPECT_FALSE(Halvo::ConfirmBox::IsOpen());  // the menu did not also ask to quit
    // Asserted because the next line dereferences it.
    ASSERT_TRUE(Halvo::MenuSlide::currentMenu);
    EXPECT_EQ(Halvo::MenuSlide::currentMenu->gameObject().name(), "Panel/Main");
}

namespace {

// The social screens in each language.
class SocialScreensIn : public SocialScreens, public testing::WithParamInterface<std::string> {
protected:
    std::string language() const override { return GetParam(); }
};

}  // namespace

// A saved game shows its device, when it was saved and its play time, as the player's language
// writes a date and a duration, and the window stays tidy.
TEST_P(SocialScreensIn, ASavedGameShowsItsDeviceDateAndPlayTimeInThePlayersLanguage) {
    social.setDeviceName("Ada's tablet");
    engine::SavedGameMetadata written;
    social.openSavedGame("other", {}, [&](engine::SocialStatus, const engine::SavedGame& g) {
        social.commitSavedGame(
            g, {"desc", std::chrono::milliseconds(3723000)}, {1, 2, 3},
            [&](engine::SocialStatus, const engine::SavedGameMetadata& m) { written = m; });
    });
    run(0.3f);
    ASSERT_GT(written.modifiedAtMs, 0);
    ASSERT_TRUE(
        play("0.1 tap Menu/Trophies\n0.5 wait Social/SavedGames\n0.6 tap "
             "Social/SavedGames\n",
             1.2f));
    int line = 1;
    while (shown(line) != "<none>" && shown(line) != "Ada's tablet")
        ++line;
    ASSERT_EQ(shown(line), "Ada's tablet");
    EXPECT_EQ(
        shown(line, "Date"),
        Halvo::Terms::Format("social/SavedOn", {Halvo::Terms::DateTime(written.modifiedAtMs)}));
    EXPECT_EQ(shown(line, "Value"), GetParam() == "fr" ? "1h 2min 3s" : "1h 2m 3s");
    EXPECT_EQ(shown(line, "Caption"), Halvo::Terms::Text("social/PlayTime"));
    for (const std::string& p : layout_check::problems(e, {"SocialCanvas"}))
        ADD_FAILURE() << p;
}

INSTANTIATE_TEST_SUITE_P(Languages, SocialScreensIn, testing::Values("en", "fr"));
