#include "tests/match/MatchFixture.h"

#include "game/match/FrequencyManager.h"
#include "game/match/Rotator2d.h"
#include "game/match/Timer.h"
#include "game/persistence/GameSettings.h"
#include "game/services/GameServices.h"
#include "tests/support/ScopedService.h"

namespace match_test {

// The three values set here differ from one another, so each check can be traced to its own
// parameter; the three lives and the hidden timer come from the defaults that SetUp restored.
TEST_F(MatchTest, StartPlaysWithTheParametersAndTheBaseDisplays) {
    Parameters::I().initialSpeedAsBpm = 40;
    Parameters::I().playZoneAreaSize = 0.5f;
    Parameters::Common().goalScore = 80;
    startMatch();
    EXPECT_TRUE(root->State->IsCurrentState(GameStates::Playing));
    EXPECT_EQ(gm->frequencyManager->CurrentBpm(), 40);
    EXPECT_TRUE(gm->frequencyManager->isActive);
    EXPECT_TRUE(gm->frequencyManager->randomFrequency);
    EXPECT_FLOAT_EQ(gm->frequencyManager->alterFrequencyPeriod, 2);
    EXPECT_EQ(gm->bpmText->text(), "40 BPM");
    EXPECT_FLOAT_EQ(gm->OutOfPlayZone->transform().localScale().x, 0.5f);
    EXPECT_EQ(gm->LifeCount(), 3);
    EXPECT_EQ(gm->HPtext->text(), "3");
    EXPECT_EQ(gm->scoreBoxDetails->text(), "0 / 80");
    EXPECT_FALSE(gm->timerObject->activeSelf());
    // Elements pass through layer 11 yet still collide with each other, which the second check
    // guards.
    EXPECT_FALSE(world.layersCollide(bubble::kLayer, 11));
    EXPECT_TRUE(world.layersCollide(bubble::kLayer, bubble::kLayer));
}

// Runs the match fixture once per dock shape, with the shape as the test parameter.
class DockShapeChoice : public MatchTest,
                        public ::testing::WithParamInterface<Halvo::DockShapes> {};

TEST_P(DockShapeChoice, OnlyTheChosenShapeIsActive) {
    Parameters::I().dockShape = GetParam();
    startMatch();
    int active = 0;
    for (engine::GameObject* child : gm->Dock->children()) {
        if (!child->activeSelf())
            continue;
        ++active;
        // The dock's children carry the text of their shape as name, so renaming a child or
        // changing toString breaks this match.
        EXPECT_EQ(child->name(), Halvo::toString(GetParam()));
    }
    // The count also catches a dock with no active child, where the loop above would have compared
    // nothing.
    EXPECT_EQ(active, 1);
}

INSTANTIATE_TEST_SUITE_P(Shapes, DockShapeChoice,
                         ::testing::Values(Halvo::DockShapes::CircleDock,
                                           Halvo::DockShapes::SquareDock,
                                           Halvo::DockShapes::Longdock,
                                           Halvo::DockShapes::TriangleDock));

TEST_F(MatchTest, TheStartingBoardIsASpiralOfElementsPerRingTimesLayers) {
    Parameters::I().initialBubblesLayers = 2;
    Parameters::I().bubbleBaseSizeFactor = 0.7f;  // 10 per ring
    startMatch();
    // Ten elements per ring times two layers give 20 spawns, all made by the first frame because
    // startMatch holds back the tempo's first tick.
    ASSERT_EQ(events("spawn").size(), 20u);
    EXPECT_EQ(events("spawn").front()["id"], 1);
    EXPECT_EQ(gm->NbAttackerCurrent, 20);
    EXPECT_EQ(root->Stat_ElementsPlayed->CurrentGame(), 20);
    // Each starting element is alone in a group filed under its colour and its own id; neighbours
    // are not merged at the start.
    for (const auto& [id, b] : bubble::livingBubbles)
        EXPECT_EQ(gm->attackerTree[b->colorClass][id].size(), 1u);
}

// The head start is goal times kept fraction times stage progress: 200 × 0.2 × 0.45 = 18.
TEST_F(MatchTest, HeadStartAddsAFifthOfTheGoalScaledByTheStageProgress) {
    Halvo::Gamemode* staged =
        Halvo::Gamemode::getByGameModeAndDifficulty(Halvo::GameModesEnum::BasicStage);
    ASSERT_NE(staged, nullptr);
    staged->Reset();
    staged->currentUserHiScore = 45;  // stage 0, 45 % of the way
    Halvo::Gamemode::currentMode = staged;
    Parameters::I().highscoreStageFractionToKeepAtStart = 0.2f;
    Parameters::Common().goalScore = 200;
    startMatch();
    EXPECT_EQ(gm->Score(), 18);
    // TearDown clears the current mode but not the score stored in the mode object, so the test
    // resets it here.
    staged->Reset();
}

TEST_F(MatchTest, ScoreDisplaysInAGoalMode) {
    Parameters::Common().goalScore = 50;
    startMatch();
    // 75 of 50 would be 150 percent: the box stops at 100% while the details keep the real score.
    gm->scoreAdd(75);
    EXPECT_EQ(gm->scoreBox->text(), "100%");
    EXPECT_EQ(gm->scoreBoxDetails->text(), "75 / 50");
}

// One goal, the score added to it, and the text expected in the score box.
struct PercentCase {
    int goal, score;
    std::string box;
};

class GoalPercent : public MatchTest, public ::testing::WithParamInterface<PercentCase> {};

// The percent is cut, not rounded: 6 of 7 is 85.7 and shows 85%. A whole result must still come
// out exactly, so 29 of 50 has to read 58% and not 57%.
TEST_P(GoalPercent, TheScoreBoxShowsTheWholePercentOfTheGoal) {
    Parameters::Common().goalScore = GetParam().goal;
    startMatch();
    gm->scoreAdd(GetParam().score);
    EXPECT_EQ(gm->scoreBox->text(), GetParam().box);
}

// Whole percents that a ratio in floating point lands just below.
INSTANTIATE_TEST_SUITE_P(Cases, GoalPercent,
                         ::testing::Values(PercentCase{50, 29, "58%"}, PercentCase{100, 29, "29%"},
                                           PercentCase{100, 57, "57%"}, PercentCase{150, 87, "58%"},
                                           PercentCase{3, 1, "33%"}, PercentCase{7, 6, "85%"}));

// Adding 0 notifies nobody. 5 - 9 would be -4, but the score stops at 0 and listeners still hear
// of the change, which makes two notifications. A negative life count leaves the three lives as
// they were.
TEST_F(MatchTest, ScoreAndLivesGuards) {
    Parameters::Common().goalScore = 1000;
    startMatch();
    int notified = 0;
    gm->onScoreChangeDelegate.add([&] { ++notified; });
    gm->scoreAdd(0);
    EXPECT_EQ(notified, 0);
    gm->scoreAdd(5);
    gm->scoreAdd(-9);
    EXPECT_EQ(gm->Score(), 0);
    EXPECT_EQ(notified, 2);
    gm->LifeCount(-1);
    EXPECT_EQ(gm->LifeCount(), 3);
}

// Going from 3 to 2 lives takes 30 BPM to 20 and 10 points to 7; going to 1 gives 10 BPM and 4
// points. The step to 0 changes neither, yet the statistic counts all three losses.
TEST_F(MatchTest, ALifeLostSlowsTheTempoAndCostsPointsWhileLivesRemain) {
    Parameters::I().SpeedReductionOnLifeLost = 10;
    Parameters::I().ScoreReductionOnLifeLost = 3;
    Parameters::I().initialSpeedAsBpm = 30;
    Parameters::Common().goalScore = 1000;
    startMatch();
    gm->scoreAdd(10);
    gm->LifeCount(2);
    EXPECT_EQ(gm->frequencyManager->CurrentBpm(), 20);
    EXPECT_EQ(gm->Score(), 7);
    gm->LifeCount(1);
    gm->LifeCount(0);  // the last one: no slowing, no points taken
    EXPECT_EQ(gm->frequencyManager->CurrentBpm(), 10);
    EXPECT_EQ(gm->Score(), 4);
    EXPECT_EQ(root->Stat_LivesLost->CurrentGame(), 3);
}

// A change of the life count under a given permission, and whether it should vibrate.
struct VibrationCase {
    bool allowed;
    int from, to;
    bool vibrates;
};

class FrameLifeVibration : public MatchTest, public ::testing::WithParamInterface<VibrationCase> {};

// Without a test's own hand-off the root's is in charge: the player's setting decides.
TEST_F(MatchTest, ALostLifeVibratesAsThePlayersSettingSays) {
    auto* frame = e.createObject("frame")->addComponent<Halvo::GameplayManagerBase>();
    frame->LifeCount(3);
    // The last false after a true shows that the setting is read at each loss and not remembered.
    // The three rounds take the lives from 3 to 0, so the last life is covered too.
    for (bool allowed : {false, true, false}) {
        Halvo::GameSettings::isVibrateAllowed.Value(allowed);
        // The log keeps growing over the rounds, so the check compares the count before and after
        // the loss.
        const std::size_t before = calls().count("vibrate");
        frame->LifeCount(frame->LifeCount() - 1);
        EXPECT_EQ(calls().count("vibrate") - before, allowed ? 1u : 0u) << allowed;
    }
}

TEST_P(FrameLifeVibration, TheMatchFrameAloneVibratesForALifeLostWhenAllowed) {
    const VibrationCase c = GetParam();
    struct VibrationHandOff : Halvo::MatchHandOff {
        bool allowed = false;
        bool isVibrateAllowed() const override { return allowed; }
    } handOff;
    handOff.allowed = c.allowed;
    ScopedService<Halvo::MatchHandOff> registered(e, &handOff);
    auto* frame = e.createObject("frame")->addComponent<Halvo::GameplayManagerBase>();
    frame->LifeCount(c.from);
    frame->LifeCount(c.to);
    EXPECT_EQ(calls().count("vibrate"), c.vibrates ? 1u : 0u);
    EXPECT_EQ(calls().count("effect Hurt"), c.from > c.to ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, FrameLifeVibration,
                         ::testing::Values(VibrationCase{true, 3, 2, true},
                                           VibrationCase{true, 1, 0, true},
                                           VibrationCase{false, 3, 2, false},
                                           VibrationCase{true, 2, 3, false}));

// pauseGame works as a toggle. Resuming sets the time scale to 1 and not back to the 0.5 of the
// slow motion, so a pause ends the slowing.
TEST_F(MatchTest, PauseFreezesTimeAndTheDockControlEvenInSlowMotion) {
    Parameters::I().isSlowMotionOnMatchActive = true;
    startMatch();
    gm->StartSlowMotion();
    EXPECT_FLOAT_EQ(e.clock().timeScale(), 0.5f);
    gm->pauseGame();
    EXPECT_TRUE(root->State->IsCurrentState(GameStates::Pause));
    EXPECT_FLOAT_EQ(e.clock().timeScale(), 0);
    EXPECT_FALSE(gm->rotator2d->enabled());
    gm->pauseGame();
    EXPECT_FLOAT_EQ(e.clock().timeScale(), 1);
    EXPECT_TRUE(gm->rotator2d->enabled());
}

TEST_F(MatchTest, ResumingFromAPauseInSlowMotionBringsTheMusicBackWithTheTime) {
    Parameters::I().isSlowMotionOnMatchActive = true;
    startMatch();
    auto pitch = [] { return Halvo::matchServiceRefs().audio->musicPitch(); };
    gm->StartSlowMotion();
    ASSERT_FLOAT_EQ(pitch(), 0.5f);
    gm->pauseGame();
    gm->pauseGame();
    EXPECT_FLOAT_EQ(e.clock().timeScale(), 1);
    EXPECT_FLOAT_EQ(pitch(), 1);
    // The slow phase was already undone by the resume. If its end undid the factor once more, time
    // and pitch would jump to 2.
    run(3.5f);  // the slow phase runs out
    EXPECT_FLOAT_EQ(e.clock().timeScale(), 1);
    EXPECT_FLOAT_EQ(pitch(), 1);
}

TEST_F(MatchTest, OnTheTempoElementsAreSpawnedAndLaunched) {
    // A goal out of reach and no failing on lost lives keep the match from ending within the six
    // seconds.
    Parameters::Common().goalScore = 100000;
    Parameters::Common().isFailNoLives = false;
    startMatch(true);
    run(6);
    const auto spawns = events("spawn");
    // With fewer than two spawns the loop below would compare nothing, so the test stops here
    // instead.
    ASSERT_GE(spawns.size(), 2u);
    for (std::size_t i = 1; i < spawns.size(); ++i)
        EXPECT_GT(spawns[i]["id"].get<int>(), spawns[i - 1]["id"].get<int>());
    EXPECT_FALSE(events("land").empty());
}

TEST_F(MatchTest, TheBenchmarkTurnsTheDockByItselfAndLeavesToTheMenu) {
    // SetUp clears the mode, so it is chosen here, before the scene loads.
    Halvo::Gamemode::currentMode =
        Halvo::Gamemode::getByGameModeAndDifficulty(Halvo::GameModesEnum::Benchmark);
    ASSERT_NE(Halvo::Gamemode::currentMode, nullptr);
    startMatch();
    EXPECT_FALSE(gm->rotator2d->enabled());
    const float before = gm->Rotator->transform().rotation();
    run(1);
    // 60 per second is 1 per frame, so the tolerance of 1.5 allows for about one frame more or
    // less.
    EXPECT_NEAR(gm->Rotator->transform().rotation() - before, 60, 1.5f);
    // Ended inside a frame, as in play: the report and the rest of the ending run, then the
    // menu loads at the end of the frame.
    gm->invoke(0, [this] { gm->EndingGame(false); });
    e.tick(kFrame);
    EXPECT_EQ(e.currentScene(), "startmenu");
    EXPECT_TRUE(calls().contains("analytics Benchmark"));
    EXPECT_TRUE(calls().contains("analytics gameOver_02"));
    // Gives a delayed save time to reach the log before checking that a benchmark leaves none.
    run(2.1f);
    EXPECT_FALSE(calls().contains("save data"));
}

}  // namespace match_test
