#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "app/runner/ModeChoice.h"
#include "app/runner/RunnerScenes.h"
#include "app/runner/RunnerServices.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/AssetsFolder.h"
#include "engine/platform/Localization.h"
#include "engine/scene/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiText.h"
#include "game/modes/Gamemode.h"
#include "game/online/LeaderboardEntry.h"
#include "game/online/MenuGeneratorLeaderboard.h"
#include "game/online/PersistentLeaderboard.h"
#include "game/scenes/LeaderboardScreen.h"
#include "game/shell/GameOverManager.h"
#include "game/ui/ScrollViewGenerator.h"
#include "game/ui/Terms.h"
#include "tests/support/LayoutCheck.h"
#include "tests/support/ScriptSession.h"
#include "tests/support/TestGame.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
using Halvo::Gamemode;
using Halvo::HybridLeaderboard;
using Halvo::MenuGeneratorLeaderboard;
using Halvo::PersistentLeaderboard;

// The game in English with an arcade match of BasicSA just ended on the game-over screen.
class LeaderboardScreen : public testing::Test {
protected:
    void SetUp() override {
        game = std::make_unique<TestGame>(e);
        e.tick(kFrame);
    }

    // Ends a match without playing it. The mode, the score and the result are kept in statics that
    // outlast a test, so they are all set anew here, and before the scene loads, so that it starts
    // from the finished match.
    Gamemode& endMatch(int score) {
        Gamemode& mode = halvo::app::chooseMode("BasicSA", std::nullopt);
        Gamemode::currentMode = &mode;
        Gamemode::lastPlayed = mode.gameMode;
        mode.SetHiscoreAndPlaycount(score);
        Halvo::GameOverManager::isSessionSuccess = false;
        Halvo::GameOverManager::score = score;
        e.loadScene("gameover");
        run(0.5f);
        return mode;
    }
    // The script lives only as long as this call, so its steps must fall within `seconds`. A
    // failed step is reported with its message, and the false result lets the caller stop with
    // ASSERT_TRUE.
    bool play(const std::string& text, float seconds = 0.5f) {
        ScriptSession script(e, text);
        run(seconds);
        if (script.failure())
            ADD_FAILURE() << script.failure()->what();
        return !script.failure().has_value();
    }
    void run(float seconds) {
        for (float t = 0; t < seconds; t += kFrame)
            e.tick(kFrame);
    }
    double at(double seconds) const { return e.clock().realTime() + seconds; }
    // Script times count from the engine's start, so the current time is added. At 3 seconds,
    // `script(0.1, "back")` gives "3.100000 back" and a line end.
    std::string script(double seconds, const std::string& action) {
        return std::to_string(at(seconds)) + " " + action + "\n";
    }
    bool windowShown() {
        engine::GameObject* w = e.find("Leaderboard");
        return w && w->activeInHierarchy();
    }
    // Null until the leaderboard screen has been built. The instance is looked up anew on each
    // call.
    MenuGeneratorLeaderboard* list() {
        return PersistentLeaderboard::instance ? PersistentLeaderboard::instance->leaderboardWindow
                                               : nullptr;
    }
    std::string title() {
        engine::GameObject* o = e.find("Leaderboard/Title");
        return o ? o->getComponent<engine::UiText>()->text : "<none>";
    }
    // Whether `line` overlaps the list's visible area.
    bool inView(engine::GameObject* line) {
        const engine::Rect view = list()->getViewportWorldRect();
        const engine::Rect r = Halvo::ScrollViewGenerator::worldRectOf(*line);
        return r.y < view.y + view.h && r.y + r.h > view.y;
    }

    engine::Engine e;
    engine::PhysicsWorld physics{e};
    halvo::app::RunnerServices services;
    halvo::app::ScopedGamemodeServices installed{e, services};
    std::unique_ptr<TestGame> game;
};

}  // namespace

TEST_F(LeaderboardScreen, TheGameOverOpensTheBoardOfTheModeWithThePlayersLineInView) {
    Gamemode& mode = endMatch(1234);
    ASSERT_TRUE(play(script(0.1, "tap GameOver/Leaderboard"), 1));
    ASSERT_TRUE(windowShown());
    ASSERT_NE(list(), nullptr);
    EXPECT_EQ(list()->gamemode, &mode);
    ASSERT_TRUE(list()->leaderboardResult.has_value());
    // The league's name, in the player's language.
    EXPECT_EQ(title(), Halvo::Terms::Text("league/" + list()->leaderboardResult->leagueName));
    EXPECT_NE(title().find("League"), std::string::npos) << title();
    ASSERT_TRUE(list()->playerLine);
    engine::GameObject* me = list()->playerLine.get();
    EXPECT_TRUE(me->getComponent<Halvo::LeaderboardEntry>()->Emphase->activeSelf());
    EXPECT_TRUE(inView(me));
    EXPECT_EQ(me->getComponent<Halvo::LeaderboardEntry>()->Points->text, "1,234");
    int emphasised = 0;
    for (const auto& entry : list()->entriesList)
        emphasised += entry->getComponent<Halvo::LeaderboardEntry>()->Emphase->activeSelf();
    EXPECT_EQ(emphasised, 1);
    for (const std::string& p : layout_check::problems(e, {"LeaderboardCanvas"}))
        ADD_FAILURE() << p;
}

TEST_F(LeaderboardScreen, TheCloseButtonAndTheBackKeyCloseIt) {
    endMatch(500);
    // Both lines are built before any tick, so they share one starting time. The window has 0.7
    // seconds to open before the close and 0.4 to go afterwards.
    ASSERT_TRUE(
        play(script(0.1, "tap GameOver/Leaderboard") + script(0.8, "tap Leaderboard/Close"), 1.2f));
    EXPECT_FALSE(windowShown());
    ASSERT_TRUE(play(script(0.1, "tap GameOver/Leaderboard") + script(0.8, "back"), 1.2f));
    EXPECT_FALSE(windowShown());
    EXPECT_NE(e.find("GameOver/Leaderboard"), nullptr);  // still on the game over
}

// The player's line at `rank` of a board of 20: the list keeps min(3, rank - 1) lines above it
// in view, the content never scrolled past its top.
TEST_F(LeaderboardScreen, ThePlayersLineIsScrolledToWithThreeLinesAboveIt) {
    Gamemode& mode = endMatch(100);
    Halvo::buildLeaderboardScreen(e);
    PersistentLeaderboard::DisplayLeaderboard(&mode);
    run(0.2f);
    for (int rank : {1, 2, 10, 20}) {
        SCOPED_TRACE(rank);
        HybridLeaderboard::LeagueResult board{"Test league", {}};
        for (int i = 1; i <= 20; ++i)
            board.leaderboard.push_back({i, "P" + std::to_string(i), 1000 - i, i == rank});
        list()->Empty();
        list()->DisplayScores(board);
        run(0.2f);
        auto* content = list()->targetContainer->getComponent<engine::RectTransform>();
        ASSERT_TRUE(list()->playerLine);
        auto* me = list()->playerLine->getComponent<engine::RectTransform>();
        auto* first = list()->firstEntry->getComponent<engine::RectTransform>();
        const float above = first->anchoredPosition.y - me->anchoredPosition.y;
        const float expected = std::max(0.0f, above - (me->rect().h + 12) * std::min(3, rank));
        EXPECT_NEAR(content->anchoredPosition.y,
                    std::min(expected, list()->scrollRect->maxScroll()), 0.5f);
        EXPECT_TRUE(inView(list()->playerLine.get()));
        // Resting at a line or at the end of the board, the list cuts no line in half.
        for (const std::string& p : layout_check::cutLines(*list()->viewport))
            ADD_FAILURE() << p;
    }
}

TEST_F(LeaderboardScreen, AnEmptyBoardOrNoAnswerIsSaidOnTheScreen) {
    Gamemode& mode = endMatch(100);
    Halvo::buildLeaderboardScreen(e);
    MenuGeneratorLeaderboard* l = list();
    PersistentLeaderboard::DisplayLeaderboard(&mode);
    run(0.2f);
    l->Empty();
    l->DisplayScores({"Empty league", {}});
    run(0.2f);
    engine::GameObject* message = e.find("Leaderboard/Message");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getComponent<engine::UiText>()->text,
              Halvo::Terms::Text("leaderboard/Empty"));
    EXPECT_TRUE(l->entriesList.empty());

    // A mode without a leaderboard: nothing will answer.
    Gamemode* silent = nullptr;
    // Searches for a mode without a board instead of naming one, so the test doesn't depend on a
    // particular mode. The ASSERT below stops it if the set has none.
    for (Gamemode* m : Gamemode::thisSet())
        if (!m->hybridLeaderboard)
            silent = m;
    ASSERT_NE(silent, nullptr);
    l->SetGamemodeAndDisplay(silent);
    // Longer than the other waits, as the window says that the board is unavailable only after
    // waiting for an answer.
    run(1.2f);
    ASSERT_NE(e.find("Leaderboard/Message"), nullptr);
    EXPECT_EQ(e.find("Leaderboard/Message")->getComponent<engine::UiText>()->text,
              Halvo::Terms::Text("leaderboard/Unavailable"));
    // No league name ever arrives, so the title keeps its loading text.
    EXPECT_EQ(title(), Halvo::Terms::Text("Common/Loading"));
}
