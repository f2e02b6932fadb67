/*
 * Tests how an objective turns changes of statistics into one completion. Triggers tie a statistic
 * to a value, a condition and a target; once switched on, the objective listens for changes,
 * evaluates its triggers, calls its callback when the goals are met and switches itself off. A
 * table covers single triggers, step by step with game time, and the separate tests cover several
 * triggers together, restarts, progress, and statistics or objectives that are destroyed early.
 * The counter done in the fixture records the completions.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Engine.h"
#include "game/progression/Objective.h"
#include "game/progression/TrackableFloatCumulative.h"
#include "game/progression/TrackableFloatMax.h"

using namespace Halvo;

namespace {

using TT = Objective::TriggerType;
using TV = Objective::TriggerValue;
using TC = Objective::TriggerCondition;

class ObjectiveTest : public ::testing::Test {
protected:
    // The flag is static, so a value left behind by another test would otherwise freeze the
    // statistics here.
    void SetUp() override { TrackableFloat::ignoreMode = false; }

    // An active objective whose completions are counted in `done`.
    std::unique_ptr<Objective> counted() {
        // The tests add their triggers to the result and then call setActive(true). The callback
        // holds this, so the objective must not outlive the fixture; as a local of the test it
        // does not.
        auto o = Objective::Create();
        o->AddCallback([this] { ++done; });
        return o;
    }
    // Single steps give the objective a chance to evaluate after each increment.
    void addTimes(TrackableFloatCumulative& s, int n) {
        for (int i = 0; i < n; ++i)
            s.Add(1);
    }

    // Supplies the game time that tick advances. It stands before the statistics, so it is built
    // before them and destroyed after them.
    engine::Engine engine;
    TrackableFloatCumulative sum{1, "sum"};
    TrackableFloatCumulative other{2, "other"};
    TrackableFloatMax best{3, "best"};
    int done = 0;
};

// One input after waiting `wait` seconds of game time.
struct Step {
    // Zero means that no tick is made, so the input falls at the same moment as the one before.
    float wait;
    float input;
};

struct TriggerCase {
    std::string name;
    // True feeds best, which keeps the highest input; false feeds sum, which adds the inputs up.
    bool maxStat;
    TV value;
    TC condition;
    int target;
    // Length of the window in seconds for TV::timeFrame; the cases with other values leave it at
    // 0.
    int timeFrame;
    // Tells the three values apart. With a target of 5, currentGame ignores the 10 fed before and
    // needs 2 + 2 + 1, today reaches it with 3 + 1 + 1, and overall with 4 + 1.
    float before;  // fed before the objective starts
    std::vector<Step> steps;
    // Counted from 0, as an index into steps.
    int completesAtStep;  // -1: never
};

const std::vector<TriggerCase> kTriggerCases = {
    {"CurrentGameCountsFromTheStart",
     false,
     TV::currentGame,
     TC::GreaterThanOrEquals,
     5,
     0,
     10,
     {{0, 2}, {0, 2}, {0, 1}},
     2},
    {"TodayCountsWhatCameBefore",
     false,
     TV::today,
     TC::GreaterThanOrEquals,
     5,
     0,
     3,
     {{0, 1}, {0, 1}},
     1},
    {"OverallCountsWhatCameBefore",
     false,
     TV::overall,
     TC::GreaterThanOrEquals,
     5,
     0,
     4,
     {{0, 1}},
     0},
    {"LesserThanOrEqualsHoldsAtTheFirstSmallChange",
     false,
     TV::currentGame,
     TC::LesserThanOrEquals,
     2,
     0,
     0,
     {{0, 1}},
     0},
    {"EqualsNeedsTheExactValue",
     true,
     TV::overall,
     TC::Equals,
     7,
     0,
     0,
     {{0, 6}, {0, 8}, {0, 7}},
     -1},
    {"EqualsOnAFreshMaximum", true, TV::overall, TC::Equals, 7, 0, 0, {{0, 6}, {0, 7}}, 1},
    {"MaximumCurrentGameReachesItsTarget",
     true,
     TV::currentGame,
     TC::GreaterThanOrEquals,
     4,
     0,
     0,
     {{0, 3}, {0, 2}, {0, 4}},
     2},
    {"CumulativeTimeFrameBeforeAWholeWindow",
     false,
     TV::timeFrame,
     TC::GreaterThanOrEquals,
     10,
     5,
     0,
     {{0.5f, 6}, {1, 4}},
     1},
    {"CumulativeTimeFrameForgetsOldIncrements",
     false,
     TV::timeFrame,
     TC::GreaterThanOrEquals,
     10,
     5,
     0,
     {{0.5f, 6}, {6, 5}, {1, 4}, {1, 1}},
     3},
    {"MaximumTimeFrameWaitsForAWholeWindow",
     true,
     TV::timeFrame,
     TC::GreaterThanOrEquals,
     90,
     20,
     0,
     {{1, 95}, {18, 95}, {2, 95}},
     2},
    {"MaximumTimeFrameTakesTheLowestHeldLevel",
     true,
     TV::timeFrame,
     TC::GreaterThanOrEquals,
     90,
     20,
     0,
     {{1, 95}, {10, 80}, {10, 95}, {10, 95}},
     3},
};

class TriggerTable : public ObjectiveTest, public ::testing::WithParamInterface<TriggerCase> {};

}  // namespace

TEST_P(TriggerTable, CompletesExactlyAtTheExpectedInput) {
    const TriggerCase& c = GetParam();
    // The cast gives both branches a common type; the two statistic classes do not convert to each
    // other.
    TrackableFloat& stat = c.maxStat ? static_cast<TrackableFloat&>(best) : sum;
    auto feed = [&](float v) {
        if (c.maxStat)
            best.Input(v);
        else
            sum.Add(v);
    };
    // Comes before setActive, so currentGame leaves it out while today and overall include it.
    if (c.before > 0)
        feed(c.before);
    auto o = counted();
    o->AddTrigger(TT::ToDo, stat, c.value, c.condition, c.target, c.timeFrame);
    o->setActive(true);
    int completedAt = -1;
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        if (c.steps[i].wait > 0)
            engine.tick(c.steps[i].wait);
        feed(c.steps[i].input);
        // Notes the first completing step alone; done stays above zero afterwards.
        if (done > 0 && completedAt < 0)
            completedAt = static_cast<int>(i);
    }
    EXPECT_EQ(completedAt, c.completesAtStep);
    EXPECT_LE(done, 1);
    // An objective that completed has switched itself off, and one that did not still listens.
    EXPECT_EQ(o->IsActive(), done == 0);
}

INSTANTIATE_TEST_SUITE_P(Objective, TriggerTable, ::testing::ValuesIn(kTriggerCases),
                         [](const auto& info) { return info.param.name; });

TEST_F(ObjectiveTest, AChangeOfAWatchedStatisticRestartsTheCount) {
    auto o = counted();
    o->AddTrigger(TT::ToDo, sum, TV::currentGame, TC::GreaterThanOrEquals, 25)
        .AddResetOnChangeTrigger(other);
    o->setActive(true);
    addTimes(sum, 20);
    // Throws away the 20 counted so far. The 24 that follow make 44 altogether but fall one short
    // of the 25 counted since this change.
    other.Add(1);
    addTimes(sum, 24);
    EXPECT_EQ(done, 0);
    sum.Add(1);
    EXPECT_EQ(done, 1);
}

TEST_F(ObjectiveTest, AFailureConditionMidwayStartsTheGoalOver) {
    auto o = counted();
    // Three matches in this game without the other statistic reaching 2 since the restart.
    o->AddTrigger(TT::ToDo, sum, TV::currentGame, TC::GreaterThanOrEquals, 3)
        .AddTrigger(TT::Reset, other, TV::currentGame, TC::GreaterThanOrEquals, 2);
    o->setActive(true);
    addTimes(sum, 2);
    // At 1 the failure condition is not met yet, so the two matches still stand.
    other.Add(1);
    other.Add(1);  // the failure holds: both triggers start over from here
    addTimes(sum, 2);
    EXPECT_EQ(done, 0);
    // Two of three since the restart; the two matches from before no longer count.
    EXPECT_FLOAT_EQ(o->getOverallCompletion(), 2.0f / 3.0f);
    sum.Add(1);
    EXPECT_EQ(done, 1);
}

TEST_F(ObjectiveTest, TwoGoalsCompleteOnlyWhenOneEvaluationFindsBothMet) {
    auto o = counted();
    o->AddTrigger(TT::ToDo, sum, TV::overall, TC::GreaterThanOrEquals, 2)
        .AddTrigger(TT::ToDo, best, TV::currentGame, TC::GreaterThanOrEquals, 5);
    o->setActive(true);
    sum.Add(2);  // met alone
    EXPECT_EQ(done, 0);
    // Both statistics change within the same frame: the second change completes it.
    sum.Add(1);
    // sum already stands at 3 against its goal of 2, so the evaluation set off by this input finds
    // both goals met.
    best.Input(5);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(o->IsActive());
}

TEST_F(ObjectiveTest, CurrentGameGoalsStartOverWithEveryGameAndOverallGoalsDoNot) {
    auto perGame = counted();
    perGame->AddTrigger(TT::ToDo, sum, TV::currentGame, TC::GreaterThanOrEquals, 5);
    perGame->setActive(true);
    int overallDone = 0;
    Objective overall("overall", [&] { ++overallDone; });
    overall.AddTrigger(TT::ToDo, sum, TV::overall, TC::GreaterThanOrEquals, 5);
    overall.setActive(true);

    // Both goals now stand at 3 of 5. After the reset the next two bring the overall one to 5 but
    // the one for this game to 2, which needs three more.
    addTimes(sum, 3);
    // Back to the main menu: the statistics' game values, then the objectives.
    TrackableFloat::ResetAllCurrentGame();
    Objective::ResetAllTriggersOnCurrentGame();
    addTimes(sum, 2);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(overallDone, 1);
    addTimes(sum, 3);
    EXPECT_EQ(done, 1);
}

TEST_F(ObjectiveTest, NothingHappensAfterCompletionUntilSwitchedOnAgain) {
    auto o = counted();
    o->AddTrigger(TT::ToDo, sum, TV::currentGame, TC::GreaterThanOrEquals, 1);
    o->setActive(true);
    sum.Add(1);
    sum.Add(1);
    EXPECT_EQ(done, 1);
    // Completion has removed the subscription, which is why the second increment found no
    // listener.
    EXPECT_TRUE(sum.OnChange.empty());
    // Switching on starts the count again, so one further increment is enough for a second
    // completion.
    o->setActive(true);
    sum.Add(1);
    EXPECT_EQ(done, 2);
}

TEST_F(ObjectiveTest, ProgressIsTrackedForCumulativeGoalsOnly) {
    Objective o;
    o.AddTrigger(TT::ToDo, sum, TV::currentGame, TC::GreaterThanOrEquals, 4);
    o.setActive(true);
    sum.Add(1);
    EXPECT_FLOAT_EQ(o.getOverallCompletion(), 0.25f);

    Objective onMaximum;
    onMaximum.AddTrigger(TT::ToDo, best, TV::currentGame, TC::GreaterThanOrEquals, 4);
    onMaximum.setActive(true);
    best.Input(3);
    // 3 of 4 would be 0.75, but a goal on a maximum reports no partial progress.
    EXPECT_FLOAT_EQ(onMaximum.getOverallCompletion(), 0.0f);
}

TEST_F(ObjectiveTest, AnObjectiveWithoutTriggersCompletesWhenRefreshed) {
    auto o = counted();
    o->setActive(true);
    // With no trigger there is no statistic whose change could start an evaluation, so it is asked
    // for here; with no goal left open, it completes.
    o->Refresh();
    EXPECT_EQ(done, 1);
}

TEST_F(ObjectiveTest, FrozenStatisticsCompleteNothing) {
    auto o = counted();
    o->AddTrigger(TT::ToDo, sum, TV::currentGame, TC::GreaterThanOrEquals, 1);
    o->setActive(true);
    TrackableFloat::ignoreMode = true;
    // The frozen statistic takes no notice of the 5, so nothing is left to count once the flag is
    // cleared.
    sum.Add(5);
    TrackableFloat::ignoreMode = false;
    EXPECT_EQ(done, 0);
}

TEST_F(ObjectiveTest, AnObjectiveOutlivingItsStatisticIsInert) {
    auto gone = std::make_unique<TrackableFloatCumulative>(50, "gone");
    auto o = counted();
    o->AddTrigger(TT::ToDo, *gone, TV::currentGame, TC::GreaterThanOrEquals, 1);
    o->setActive(true);
    // The statistic goes while the objective is still on. The reset, the refresh and the progress
    // query that follow must all cope with a trigger whose statistic no longer exists.
    gone.reset();
    Objective::ResetAllTriggersOnCurrentGame();
    o->Refresh();
    EXPECT_EQ(done, 0);
    EXPECT_FLOAT_EQ(o->getOverallCompletion(), 0.0f);
    o.reset();  // no unsubscription from the statistic that is gone
}

TEST_F(ObjectiveTest, AnObjectiveDestroyedFirstStopsListening) {
    {
        auto o = counted();
        o->AddTrigger(TT::ToDo, sum, TV::currentGame, TC::GreaterThanOrEquals, 1);
        o->setActive(true);
    }
    // The objective's destructor has taken its handler out of the event; otherwise the next
    // increment would call into a destroyed object.
    EXPECT_TRUE(sum.OnChange.empty());
    sum.Add(1);
    EXPECT_EQ(done, 0);
}
