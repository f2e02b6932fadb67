/*
 * Plays matches to their end and checks that they end once, with the right result and the right
 * follow-up. Reaching the goal, losing the last life, a countdown or a direct EndingGame call
 * starts the ending; about two seconds later the game over scene loads, or the start menu after a
 * tutorial, while a benchmark leaves at once. Tests set the parameters before startMatch, drive
 * the match and then read the recorded events, the service calls and the results kept for the game
 * over scene.
 */
#include "tests/match/MatchFixture.h"

#include <cmath>

#include "game/feedback/VisualIntensityManager.h"
#include "game/match/Timer.h"
#include "game/persistence/GameSettings.h"
#include "game/services/GameServices.h"
#include "game/shell/GameOverManager.h"

namespace match_test {

namespace {

class EndingTest : public MatchTest {
protected:
    // True only between the end of play and the change of scene.
    bool ending() const { return root->State->IsCurrentState(GameStates::EndingGame); }
    // Counts the published endings; a count that stays at 1 shows that a further trigger was
    // ignored.
    std::size_t ends() const { return events("end").size(); }
    Halvo::Gamemode* mode(Halvo::GameModesEnum which) {
        Halvo::Gamemode* m = Halvo::Gamemode::getByGameModeAndDifficulty(which);
        // Reports a missing mode but does not stop the test, so the caller still receives the null
        // pointer.
        EXPECT_NE(m, nullptr);
        return m;
    }
};

}  // namespace

TEST_F(EndingTest, ReachingTheGoalEndsOnceInSuccessAndGameOverComesTwoSecondsLater) {
    // One group of 3, 4 and 1 scores 4 points, so a single removal reaches this goal.
    Parameters::Common().goalScore = 4;
    startMatch();
    group(0, {3, 4, 1});
    ASSERT_TRUE(ending());
    ASSERT_EQ(ends(), 1u);
    EXPECT_EQ(events("end")[0]["success"], true);
    EXPECT_TRUE(gm->isSessionSuccess);
    group(1, {3, 4, 1});  // a score change after the goal starts no second ending
    EXPECT_EQ(ends(), 1u);
    EXPECT_EQ(gm->Score(), 12);  // 4, then 4 + 4 for continuing the chain
    EXPECT_EQ(calls().count("flash"), 1u);
    EXPECT_TRUE(calls().contains("flash 1.9 0.12 0.2 1 1,1,1"));
    EXPECT_TRUE(calls().contains("effect Win"));
    EXPECT_TRUE(calls().contains("analytics gameOver_02"));
    EXPECT_FALSE(calls().contains("shake 2"));
    // Just short of the two seconds: still the same scene, and nothing saved yet.
    run(1.9f);
    EXPECT_EQ(e.currentScene(), "gameplay");
    EXPECT_EQ(calls().count("save data"), 0u);
    run(0.2f);
    EXPECT_EQ(e.currentScene(), "gameover");
    EXPECT_EQ(calls().count("save data"), 1u);
    EXPECT_TRUE(Halvo::GameOverManager::isSessionSuccess);
    // Includes the points made during the ending. Completion stays at 100% although 12 is three
    // times the goal.
    EXPECT_EQ(Halvo::GameOverManager::score, 12);
    EXPECT_EQ(Halvo::GameOverManager::completionInfo, "100%");
    EXPECT_EQ(root->Stat_GamesOverCount->CurrentGame(), 1);
}

TEST_F(EndingTest, TheCountdownEndsTheMatchAsAFailureWithLivesLeft) {
    Parameters::Common().isFailTimer = true;
    Parameters::Common().initialTimerValue = 2;
    startMatch();
    run(1.9f);
    EXPECT_FALSE(ending());
    run(0.2f);
    ASSERT_TRUE(ending());
    EXPECT_EQ(events("end")[0]["success"], false);
    // No life was lost, so the countdown alone caused the failure.
    EXPECT_EQ(gm->LifeCount(), 3);
    EXPECT_TRUE(calls().contains("shake 2 0.2"));
    EXPECT_TRUE(calls().contains("effect Lose"));
    run(2.1f);
    EXPECT_EQ(e.currentScene(), "gameover");
    EXPECT_FALSE(Halvo::GameOverManager::isSessionSuccess);
}

TEST_F(EndingTest, TheGoalWithOneSecondLeftEndsOnceAsASuccess) {
    Parameters::Common().isFailTimer = true;
    Parameters::Common().initialTimerValue = 2;
    Parameters::Common().goalScore = 4;
    startMatch();
    run(1.0f);
    group(0, {3, 4, 1});
    // At least 2.5 s have now passed since the start, beyond the 2 s countdown but still before
    // the scene change.
    run(1.5f);  // the countdown runs out during the ending
    ASSERT_EQ(ends(), 1u);
    EXPECT_EQ(events("end")[0]["success"], true);
}

TEST_F(EndingTest, TheLastLifeLostEndsTheMatchAsAFailure) {
    Parameters::Common().livesAtStart = 1;
    startMatch();
    bubble* b = loose(0, 1, true);
    b->setTimer(0.5f);
    // Registers the element by hand as one in danger, so its 0.5 s countdown can cost the only
    // life without a board being built.
    gm->failingBubbles[b->id] = b;
    run(0.6f);
    EXPECT_EQ(gm->LifeCount(), 0);
    ASSERT_TRUE(ending());
    EXPECT_EQ(events("end")[0]["success"], false);
}

TEST_F(EndingTest, ThePauseControlDuringTheEndingNeitherFreezesNorReopensTheMatch) {
    Parameters::Common().livesAtStart = 1;
    startMatch();
    gm->LifeCount(0);
    // The ending is looked for one frame after the lives reach 0.
    e.tick(kFrame);
    ASSERT_TRUE(ending());
    gm->pauseGame();
    EXPECT_TRUE(ending());
    EXPECT_FLOAT_EQ(e.clock().timeScale(), 1);
    // A second press must not bring the match back into play either, as the ending could then run
    // again.
    gm->pauseGame();
    run(0.1f);
    EXPECT_EQ(ends(), 1u);
    EXPECT_EQ(calls().count("analytics gameOver_02"), 1u);
    run(2.0f);
    EXPECT_EQ(e.currentScene(), "gameover");
}

TEST_F(EndingTest, TheRemovalThatReachesTheGoalStartsNoSlowMotionInTheEnding) {
    Parameters::I().isSlowMotionOnMatchActive = true;
    Parameters::I().SlowMotionOnColorClassMatch = 3;
    // Makes slow motion certain for a removal of colour class 3.
    Parameters::I().SlowMotionTriggerProbability = 1;
    Parameters::Common().goalScore = 8;
    startMatch();
    group(3, {3, 4, 1});  // 4 points: slow motion starts
    ASSERT_FLOAT_EQ(e.clock().timeScale(), 0.5f);
    group(3, {3, 4, 1});  // 4 more and a chain of 4: the goal
    ASSERT_TRUE(ending());
    // The second removal also meets the conditions for slow motion, yet the ending must run at
    // normal speed and normal pitch.
    EXPECT_FLOAT_EQ(e.clock().timeScale(), 1);
    EXPECT_FLOAT_EQ(Halvo::matchServiceRefs().audio->musicPitch(), 1);
    run(2.1f);
    EXPECT_EQ(e.currentScene(), "gameover");
}

TEST_F(EndingTest, RemainingElementsScoreOnSuccessAndShrinkAway) {
    Parameters::Common().goalScore = 4;
    Parameters::I().scoreForRemainingBubblesOnSuccess = 5;
    startMatch();
    // Handles, because both elements are destroyed during the test and plain pointers would
    // dangle. Class 3 keeps them apart from the group of class 0.
    engine::Handle<bubble> left1(loose(3, 1)), left2(loose(3, 2));
    group(0, {3, 4, 1});
    // 4 for the group plus 5 for each of the two remaining elements.
    EXPECT_EQ(gm->Score(), 14);
    EXPECT_EQ(left1->attackingState, Halvo::BubbleAttackingState::Removal);
    // Long enough for the shrinking but short of the scene change, so the elements are gone
    // because they were removed and not because the scene was unloaded.
    run(1.1f);
    EXPECT_FALSE(left1);
    EXPECT_FALSE(left2);
    EXPECT_EQ(ends(), 1u);
}

TEST_F(EndingTest, AnEndingWithAnEmptyBoardStillReachesTheGameOver) {
    startMatch();
    gm->EndingGame(false);
    gm->EndingGame();  // ignored as a whole
    EXPECT_EQ(ends(), 1u);
    EXPECT_EQ(calls().count("analytics gameOver_02"), 1u);
    run(2.1f);
    EXPECT_EQ(e.currentScene(), "gameover");
    EXPECT_EQ(calls().count("xp time"), 1u);
}

TEST_F(EndingTest, ATutorialMatchGoesBackToTheMenuWithoutSavingOrGameOverScene) {
    // The mode has to be chosen before startMatch.
    Halvo::Gamemode::currentMode = mode(Halvo::GameModesEnum::Tutorial);
    Parameters::Common().goalScore = 4;
    // Must be false beforehand, or the check at the end would prove nothing.
    ASSERT_FALSE(Halvo::GameSettings::HasUserFinishedTutorial);
    startMatch();
    EXPECT_EQ(gm->scoreBoxDetails->text(), "Practice Game");
    group(0, {3, 4, 1});
    ASSERT_TRUE(ending());
    run(2.1f);
    EXPECT_EQ(e.currentScene(), "startmenu");
    EXPECT_TRUE(root->State->IsCurrentState(GameStates::MainMenu));
    EXPECT_EQ(calls().count("save data"), 0u);
    EXPECT_TRUE(calls().contains("xp add 1.15"));  // written with six decimals
    EXPECT_FALSE(calls().contains("xp time"));
    EXPECT_TRUE(Halvo::GameSettings::HasUserFinishedTutorial);  // kept in the player's settings
}

struct ZeroCase {
    int goal, lives;
};

class ZeroDivisors : public EndingTest, public ::testing::WithParamInterface<ZeroCase> {};

// A goal or a life count of 0 leaves nothing to divide the score or the lives by.
TEST_P(ZeroDivisors, AGoalOrLivesOfZeroPublishOnlyFiniteIntensities) {
    Parameters::Common().goalScore = GetParam().goal;
    Parameters::Common().livesAtStart = GetParam().lives;
    startMatch();
    // Gives the score a value other than 0: 3 / 0 would be infinite, and 0 lives of 0 would be
    // NaN. isfinite rejects both.
    gm->scoreAdd(3);
    gm->EndingGame(false);
    ASSERT_EQ(ends(), 1u);
    EXPECT_TRUE(std::isfinite(gm->lifeVisualIntensityManager->CurrentValue()));
    EXPECT_TRUE(std::isfinite(gm->completionVisualIntensity->CurrentValue()));
}

// Each case sets one divisor to 0 and leaves the other usable, so a failure points to one of them.
INSTANTIATE_TEST_SUITE_P(Cases, ZeroDivisors, ::testing::Values(ZeroCase{0, 3}, ZeroCase{1000, 0}));

struct StageCase {
    int score;
    bool win;
    int expectedBest;  // stage × 100 + progress
};

class StagedEnding : public EndingTest, public ::testing::WithParamInterface<StageCase> {};

TEST_P(StagedEnding, TheStageResultCarriesTheProgressOfAFailure) {
    const StageCase c = GetParam();
    Halvo::Gamemode* staged = mode(Halvo::GameModesEnum::BasicStage);
    // The mode object outlives the match and keeps its best result and losses, so it is cleared
    // before the test and again after it.
    staged->Reset();
    Halvo::Gamemode::currentMode = staged;
    Parameters::Common().goalScore = 40;
    startMatch();
    gm->Score(c.score);
    gm->EndingGame(c.win);
    EXPECT_EQ(staged->currentUserHiScore, c.expectedBest);
    EXPECT_EQ(staged->consecutiveLoss, c.win ? 0 : 1);
    EXPECT_EQ(root->Stat_StagesCompleted->CurrentGame(), c.win ? 1 : 0);
    staged->Reset();
}

// 30 of 40 points is 75 % in stage 0, so 75. A win completes the stage and gives 100. A failure
// with 45 points would be 112 %, but is held at 99 so that it cannot look like a completed stage.
INSTANTIATE_TEST_SUITE_P(Stages, StagedEnding,
                         ::testing::Values(StageCase{30, false, 75}, StageCase{40, true, 100},
                                           StageCase{45, false, 99}));

TEST_F(EndingTest, ExperienceAtGameOverCountsTimeRemovalScoreAndChains) {
    Parameters::I().xpBonusAsMultiplier = 0.5f;
    // Far above the 4 points of the group, so the match ends only through the direct call below.
    Parameters::Common().goalScore = 1000;
    startMatch();
    group(0, {3, 4, 1});  // removal score 4, no chain
    gm->EndingGame(false);
    // The experience line is written when the match is left, so the two seconds must pass first.
    run(2.1f);
    // Time since the scene loaded (the ending came in the first frame, so about 2.02 s)
    // + 0.1 × 4; bonus 50 %.
    bool found = false;
    for (const auto& line : calls().lines) {
        float seconds = 0;
        int percent = 0;
        // sscanf returns 2 only when both numbers were read, which passes over all other recorded
        // lines.
        if (std::sscanf(line.c_str(), "xp time %f %d", &seconds, &percent) == 2) {
            found = true;
            EXPECT_NEAR(seconds, 2.02f + 0.4f, 0.02f);
            EXPECT_EQ(percent, 50);
        }
    }
    EXPECT_TRUE(found) << ::testing::PrintToString(calls().lines);
}

}  // namespace match_test

namespace match_test {

TEST_F(EndingTest, ABenchmarkEndingOutsideAFrameLeavesForTheMenuSafely) {
    Halvo::Gamemode::currentMode =
        Halvo::Gamemode::getByGameModeAndDifficulty(Halvo::GameModesEnum::Benchmark);
    startMatch();
    // The scene changes inside this call, so gm dangles afterwards and only the engine, the static
    // instance and the recorded calls may be read.
    gm->EndingGame(false);  // the menu loads at once and the match is gone
    EXPECT_EQ(e.currentScene(), "startmenu");
    EXPECT_EQ(GameplayManager::instance, nullptr);
    EXPECT_TRUE(calls().contains("analytics Benchmark"));
}

}  // namespace match_test
