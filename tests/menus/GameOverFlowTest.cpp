#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "app/runner/ModeChoice.h"
#include "app/runner/RunnerScenes.h"
#include "app/runner/RunnerServices.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/AssetsFolder.h"
#include "engine/platform/Localization.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"
#include "game/currency/AdForIapMoney.h"
#include "game/modes/Gamemode.h"
#include "game/progression/TrackableFloat.h"
#include "game/shell/GameManager.h"
#include "game/shell/GameOverManager.h"
#include "game/ui/GameOverNames.h"
#include "game/ui/Terms.h"
#include "tests/support/RecordedRunnerServices.h"
#include "tests/support/ScriptSession.h"
#include "tests/support/TestGame.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
namespace N = Halvo::GameOverNames;
using Halvo::Gamemode;
using Halvo::GameOverManager;

// The runner's services, or, when asked, the game's own price question in the dialog.
class Services : public RecordedRunnerServices {
public:
    // False keeps the runner's own answer; true makes a priced retry open the confirm box that the
    // scripts tap.
    bool askPrice = false;
    void querySpend(int cost, const std::string& prompt, std::function<void()> onSuccess,
                    std::function<void()> onFail, std::function<void()> onNoEnoughMoney) override {
        if (askPrice) {
            // The qualified call skips the RunnerServices version and reaches the base version of
            // the question.
            RootGamemodeServices::querySpend(cost, prompt, std::move(onSuccess), std::move(onFail),
                                             std::move(onNoEnoughMoney));
        } else {
            RunnerServices::querySpend(cost, prompt, std::move(onSuccess), std::move(onFail),
                                       std::move(onNoEnoughMoney));
        }
    }
};

// The game with its root and scenes, English texts, and a match of `modeName` just ended.
class GameOverFlow : public testing::Test {
protected:
    void SetUp() override {
        game = std::make_unique<TestGame>(e);
        e.tick(kFrame);
    }
    void TearDown() override { e.setService<engine::Localization>(nullptr); }

    // What the match leaves behind when it ends, then the game-over scene.
    Gamemode& endStage(int stage, bool won, const std::string& progress = "75%") {
        Gamemode& mode = halvo::app::chooseMode("BasicStage", stage);
        // Cleared before StageResult, so a loss count the mode already carries does not mix into
        // this result.
        mode.consecutiveLoss = 0;
        Gamemode::currentMode = &mode;
        Gamemode::lastPlayed = mode.gameMode;
        mode.StageResult(won, won ? 99 : 75);
        showGameOver(won, 30, progress);
        return mode;
    }
    void showGameOver(bool won, int score, const std::string& progress = "") {
        // Written before the load, since the scene takes its result from these fields; the tick
        // lets the new scene run once.
        GameOverManager::isSessionSuccess = won;
        GameOverManager::score = score;
        GameOverManager::completionInfo = progress;
        e.loadScene("gameover");
        e.tick(kFrame);
    }

    // Plays an input script that names its widgets, for `seconds`.
    bool play(const std::string& text, float seconds = 0.5f) {
        // The session lasts for this call, so `seconds` has to reach past the time of the script's
        // last line.
        ScriptSession script(e, text);
        run(seconds);
        return !script.failure().has_value();
    }
    void run(float seconds) {
        for (float t = 0; t < seconds; t += kFrame)
            e.tick(kFrame);
    }

    std::string text(const char* name) {
        engine::GameObject* o = e.find(name);
        auto* t = o ? o->getComponent<engine::UiText>() : nullptr;
        // A marker for a missing or hidden object, so it can't be mistaken for an empty text.
        return t ? t->text : "<absent>";
    }
    bool shown(const char* name) { return e.find(name) != nullptr; }
    int gameplayLoads() const {
        return static_cast<int>(
            std::count(services.loadedScenes.begin(), services.loadedScenes.end(), "gameplay"));
    }
    // The last beaten stage the last started match reported: the stage it plays is one more.
    int startedAfterStage() const {
        // Searches from the newest event back, so an earlier match does not hide the latest one.
        // Gives -1 when no start event carries a stage.
        for (auto it = services.analytics.rbegin(); it != services.analytics.rend(); ++it) {
            if (it->eventName != "gameModeStart")
                continue;
            for (const auto& [name, value] : it->params) {
                if (name == "stage")
                    return std::get<int>(value);
            }
        }
        return -1;
    }

    engine::Engine e;
    engine::PhysicsWorld physics{e};
    Services services;
    halvo::app::ScopedGamemodeServices installed{e, services};
    std::unique_ptr<TestGame> game;
};

}  // namespace

TEST_F(GameOverFlow, AWonStageOffersTheNextStageAndRetryPlaysIt) {
    // Read first, because ending the stage is expected to move this shared counter by one.
    const int adProgress = Halvo::AdForIapMoney::IapMoneyToRewardAcquired();
    Gamemode& mode = endStage(3, true);
    EXPECT_EQ(Halvo::AdForIapMoney::IapMoneyToRewardAcquired(), adProgress + 1);
    EXPECT_TRUE(Halvo::GameManager::instance->State->IsCurrentState(Halvo::GameStates::GameOver));
    EXPECT_EQ(text(N::StageText), "You beat \nStage 3");
    EXPECT_FALSE(shown(N::ScoreResult));
    EXPECT_TRUE(shown(N::NextIcon));
    EXPECT_FALSE(shown(N::RetryIcon));
    ASSERT_TRUE(play("0.1 tap GameOver/Retry\n"));
    EXPECT_EQ(e.currentScene(), "gameplay");
    EXPECT_EQ(gameplayLoads(), 1);
    EXPECT_EQ(startedAfterStage(), 3);
    EXPECT_EQ(mode.NextStage(), 4);
}

TEST_F(GameOverFlow, ALostStageRetriesTheSameStage) {
    endStage(3, false);
    EXPECT_EQ(text(N::StageText), "Stage 3 \nfailed at 75%");
    EXPECT_TRUE(shown(N::RetryIcon));
    EXPECT_FALSE(shown(N::NextIcon));
    ASSERT_TRUE(play("0.1 tap GameOver/Retry\n"));
    // A stage lost in a row may first offer its bonus; the answer does not change the stage.
    if (e.currentScene() != "gameplay") {
        ASSERT_TRUE(play("0.1 tap ConfirmBox/No\n"));
    }
    EXPECT_EQ(e.currentScene(), "gameplay");
    // The last beaten stage is 2, so the match plays stage 3 again.
    EXPECT_EQ(startedAfterStage(), 2);
}

TEST_F(GameOverFlow, ADoubleTapOnRetryStartsOneMatch) {
    endStage(2, true);
    auto* retry = e.find(N::Retry)->getComponent<engine::Button>();
    ASSERT_NE(retry, nullptr);
    e.createObject("Player")->addComponent<DoubleClick>()->button = retry;
    run(0.2f);
    EXPECT_EQ(e.currentScene(), "gameplay");
    // The final scene would look the same after two starts; the number of requested loads tells
    // them apart.
    EXPECT_EQ(gameplayLoads(), 1);
}

TEST_F(GameOverFlow, TheMenuButtonGoesToTheMainMenu) {
    endStage(1, false);
    ASSERT_TRUE(play("0.1 tap GameOver/Menu\n"));
    EXPECT_EQ(e.currentScene(), "startmenu");
    EXPECT_TRUE(Halvo::GameManager::instance->State->IsCurrentState(Halvo::GameStates::MainMenu));
    EXPECT_EQ(gameplayLoads(), 0);
}

TEST_F(GameOverFlow, AnArcadeScoreCountsUpToTheScoreBesideTheBest) {
    struct Case {
        int score;
        bool movesFirst;
    } cases[] = {{240, true}, {0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        Gamemode& mode = halvo::app::chooseMode("BasicSA", std::nullopt);
        mode.currentUserHiScore = 500;
        Gamemode::currentMode = &mode;
        Gamemode::lastPlayed = mode.gameMode;
        showGameOver(false, c.score);
        EXPECT_FALSE(shown(N::StageText));
        EXPECT_EQ(text(N::Best), "Best score: 500");
        // A score of 240 must still be counting after the first frame; 0 has nothing to count and
        // shows at once.
        EXPECT_EQ(text(N::Score) != std::to_string(c.score), c.movesFirst) << text(N::Score);
        run(1.1f);
        EXPECT_EQ(text(N::Score), std::to_string(c.score));
        EXPECT_TRUE(shown(N::RetryIcon));
    }
}

TEST_F(GameOverFlow, TheFirstSevenStatisticsComeAQuarterSecondApartThenOneAFrame) {
    // Twelve statistics shown to the player, the rest not.
    const auto& all = Halvo::TrackableFloat::thisSet();
    ASSERT_GT(all.size(), 12u);
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i]->showToPlayer = i % 2 == 0 && i < 24;
    const int visible = 12;
    // A player whose statistics count (they are frozen below the level that starts them).
    Halvo::TrackableFloat::ignoreMode = false;
    endStage(1, true);
    auto lines = [&] {
        return static_cast<int>(e.find(N::Stats)->children().front()->children().size());
    };
    int frames = 0;
    auto tickUntilLines = [&](int n) {
        while (lines() < n && frames < 600) {
            e.tick(kFrame);
            ++frames;
        }
        return frames * kFrame;
    };
    EXPECT_NEAR(tickUntilLines(1), 0.25f, 1.5f * kFrame);
    EXPECT_NEAR(tickUntilLines(2), 0.50f, 1.5f * kFrame);
    EXPECT_NEAR(tickUntilLines(7), 1.75f, 1.5f * kFrame);
    for (int n = 8; n <= visible; ++n) {
        e.tick(kFrame);
        EXPECT_EQ(lines(), n);
    }
    run(0.5f);
    EXPECT_EQ(lines(), visible);
}

TEST_F(GameOverFlow, AfterAHiddenModeRetryCannotBePressed) {
    Gamemode::lastPlayed = Halvo::GameModesEnum::Tutorial;
    showGameOver(true, 10);
    auto* retry = e.find(N::Retry)->getComponent<engine::Button>();
    EXPECT_FALSE(retry->interactable);
    EXPECT_FALSE(shown(N::RetryIcon));
    EXPECT_FALSE(shown(N::NextIcon));
    // The script succeeds because the button is on screen and can be named; the tap itself has no
    // effect.
    EXPECT_TRUE(play("0.1 tap GameOver/Retry\n"));
    EXPECT_EQ(e.currentScene(), "gameover");
    EXPECT_EQ(gameplayLoads(), 0);
}

TEST_F(GameOverFlow, ADeclinedPriceLeavesRetryReadyForAnotherTry) {
    services.askPrice = true;
    Gamemode& mode = halvo::app::chooseMode("StormSA", std::nullopt);
    // A free mode would not put the price question to the test.
    ASSERT_GT(mode.costToPlay, 0);
    Gamemode::currentMode = &mode;
    Gamemode::lastPlayed = mode.gameMode;
    showGameOver(false, 50);
    // Script times count from the start of the game.
    ASSERT_TRUE(play("0.1 tap GameOver/Retry\n0.6 tap ConfirmBox/No\n", 1.2f));
    EXPECT_EQ(e.currentScene(), "gameover");
    // The first script ran to about 1.2 s, so these times must lie after it. The single load at
    // the end shows that the declined attempt started nothing.
    ASSERT_TRUE(play("1.4 tap GameOver/Retry\n1.9 tap ConfirmBox/IapYes\n", 1.0f));
    EXPECT_EQ(e.currentScene(), "gameplay");
    EXPECT_EQ(gameplayLoads(), 1);
}
