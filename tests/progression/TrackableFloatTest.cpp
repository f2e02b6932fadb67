/*
 * Pins down how a single statistic reacts to input and how the registry of statistics behaves. Add
 * and UpdateWith feed a cumulative statistic and Input feeds a maximum; an accepted input changes
 * the last value and the game, day and overall accumulators, and then raises OnChange. The
 * registry and the ignoreMode flag are static, so they are shared by all statistics alive at the
 * time. A constructor claims an id there, and destruction gives it back.
 */
#include "game/progression/TrackableFloat.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <stdexcept>

#include "engine/scene/Engine.h"
#include "game/progression/TrackableFloatCumulative.h"
#include "game/progression/TrackableFloatMax.h"

using namespace Halvo;

namespace {

// Each test gets its own clock and starts unfrozen; statistics unregister when they go out of
// scope, so the registry is empty between tests.
class TrackableFloatTest : public ::testing::Test {
protected:
    void SetUp() override { TrackableFloat::ignoreMode = false; }
    // The flag outlives the fixture, so a test that ended while frozen would pass the freeze on to
    // whichever test runs next in the process.
    void TearDown() override { TrackableFloat::ignoreMode = false; }
    void advance(float seconds) { engine.tick(seconds); }

    engine::Engine engine;
};

}  // namespace

TEST_F(TrackableFloatTest, UpdateWithCountsOnlyGrowthBeyondTheHighestInput) {
    TrackableFloatCumulative score(3, "score");
    int notified = 0;
    score.OnChange.add([&] { ++notified; });
    // UpdateWith takes a running total and adds the difference from the last accepted one: 5 adds
    // 5, 3 adds nothing, 6 adds 6 - 5 = 1. The accumulators end at 6 after two notifications.
    score.UpdateWith(5);
    score.UpdateWith(3);  // below the reference: ignored, reference stays 5
    score.UpdateWith(6);
    EXPECT_FLOAT_EQ(score.CurrentGame(), 6);
    EXPECT_FLOAT_EQ(score.Today(), 6);
    EXPECT_FLOAT_EQ(score.Overall(), 6);
    EXPECT_FLOAT_EQ(score.LastValue(), 6);
    EXPECT_EQ(notified, 2);
}

TEST_F(TrackableFloatTest, AddOfZeroOrLessChangesNothingAndRaisesNothing) {
    TrackableFloatCumulative count(1, "count");
    count.Add(2);
    // Attached after the first Add, so the count starts from the refused inputs.
    int notified = 0;
    count.OnChange.add([&] { ++notified; });
    count.Add(0);
    count.Add(-3);
    count.Add(0.0f);
    EXPECT_EQ(notified, 0);
    EXPECT_FLOAT_EQ(count.LastValue(), 2);
    EXPECT_FLOAT_EQ(count.Overall(), 2);
    count.Add(1.5f);
    EXPECT_EQ(notified, 1);
    // 2 from the first Add plus 1.5; the refused -3 took nothing away.
    EXPECT_FLOAT_EQ(count.CurrentGame(), 3.5f);
}

TEST_F(TrackableFloatTest, MaxKeepsTheBestInEveryAccumulatorAndNotifiesEveryInput) {
    TrackableFloatMax bpm(105, "bpm");
    // Writes the day's best alone. The input of 30 then raises game and overall from 0 to 30 but
    // cannot beat 40, which shows that each accumulator is compared separately.
    bpm.Today(40);  // a best carried over from earlier today
    int notified = 0;
    bpm.OnChange.add([&] { ++notified; });
    bpm.Input(30);
    bpm.Input(20);  // below the best: still a notification
    EXPECT_EQ(notified, 2);
    EXPECT_FLOAT_EQ(bpm.CurrentGame(), 30);
    EXPECT_FLOAT_EQ(bpm.Today(), 40);
    EXPECT_FLOAT_EQ(bpm.Overall(), 30);
    EXPECT_FLOAT_EQ(bpm.Value(), 20);  // the last input, not the best
    // Setting the value is an input like any other, so 55.5 replaces the overall best of 30.
    bpm.Value(55.5f);
    EXPECT_FLOAT_EQ(bpm.Overall(), 55.5f);
}

TEST_F(TrackableFloatTest, ListenersSeeTheUpdatedValues) {
    TrackableFloatCumulative count(1, "count");
    // Add(4) can produce neither -1, so a listener that never ran would fail the checks.
    float seenLast = -1, seenGame = -1;
    count.OnChange.add([&] {
        seenLast = count.LastValue();
        seenGame = count.CurrentGame();
    });
    count.Add(4);
    EXPECT_FLOAT_EQ(seenLast, 4);
    EXPECT_FLOAT_EQ(seenGame, 4);
}

TEST_F(TrackableFloatTest, IgnoreModeFreezesEverythingIncludingTheLastValue) {
    TrackableFloatMax best(12, "best");
    TrackableFloatCumulative sum(11, "sum");
    best.Input(3);
    sum.Add(3);
    int notified = 0;
    best.OnChange.add([&] { ++notified; });
    sum.OnChange.add([&] { ++notified; });
    TrackableFloat::ignoreMode = true;
    best.Input(100);
    sum.Add(100);
    EXPECT_EQ(notified, 0);
    EXPECT_FLOAT_EQ(best.LastValue(), 3);
    EXPECT_FLOAT_EQ(best.Overall(), 3);
    EXPECT_FLOAT_EQ(sum.LastValue(), 3);
    EXPECT_FLOAT_EQ(sum.Overall(), 3);
    TrackableFloat::ignoreMode = false;
    sum.Add(1);  // resumes from the last accepted value
    // 3 + 1: the 100 refused during the freeze is not made up for later.
    EXPECT_FLOAT_EQ(sum.Overall(), 4);
}

TEST_F(TrackableFloatTest, NonFiniteInputsAreIgnored) {
    TrackableFloatCumulative sum(1, "sum");
    TrackableFloatMax best(2, "best");
    sum.Add(2);
    best.Input(2);
    sum.UpdateWith(std::numeric_limits<float>::infinity());
    // A NaN that got into a sum would stay there, because adding to NaN gives NaN again. It has to
    // be refused before it reaches an accumulator.
    sum.UpdateWith(std::numeric_limits<float>::quiet_NaN());
    best.Input(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(sum.Overall(), 2);
    EXPECT_FLOAT_EQ(sum.LastValue(), 2);
    EXPECT_FLOAT_EQ(best.Overall(), 2);
    EXPECT_FLOAT_EQ(best.LastValue(), 2);
}

TEST_F(TrackableFloatTest, DuplicateIdFailsAndLeavesTheRegistryAsItWas) {
    TrackableFloatCumulative first(0, "first");
    try {
        // The constructor throws, so second never comes to life; the registry must not keep an
        // entry for it.
        TrackableFloatMax second(0, "second");
        FAIL() << "a second statistic with id 0 was accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "TrackableInt Id (0) must be unique");
    }
    ASSERT_EQ(TrackableFloat::thisSet().size(), 1u);
    EXPECT_EQ(TrackableFloat::getById(0), &first);
}

TEST_F(TrackableFloatTest, RenumberingChecksOthersButAllowsItsOwnId) {
    TrackableFloatCumulative a(5, "a");
    TrackableFloatCumulative b(6, "b");
    // The statistic already holds 5. The uniqueness check has to skip the one being renumbered, or
    // it would clash with itself.
    EXPECT_NO_THROW(a.Id(5));
    EXPECT_THROW(b.Id(5), std::runtime_error);
    // The check comes before the change, so a refused renumbering keeps the old id.
    EXPECT_EQ(b.Id(), 6);
    b.Id(7);
    EXPECT_EQ(TrackableFloat::getById(7), &b);
    // Lookup goes by the current id, so 6 finds nothing after the move to 7.
    EXPECT_EQ(TrackableFloat::getById(6), nullptr);
}

TEST_F(TrackableFloatTest, RegistryKeepsCreationOrderAndForgetsDestroyedStatistics) {
    // Held by pointer so that it can be destroyed while the statistics created after it live on;
    // their order must survive the removal.
    auto a = std::make_unique<TrackableFloatCumulative>(30, "a");
    TrackableFloatMax b(10, "b");
    TrackableFloatCumulative c(20, "c");
    a.reset();
    ASSERT_EQ(TrackableFloat::thisSet().size(), 2u);
    EXPECT_EQ(TrackableFloat::thisSet()[0], &b);
    EXPECT_EQ(TrackableFloat::thisSet()[1], &c);
    EXPECT_EQ(TrackableFloat::getById(30), nullptr);
    TrackableFloatCumulative again(30, "a again");  // the id is free once its owner is gone
    EXPECT_EQ(TrackableFloat::getById(30), &again);
}

TEST_F(TrackableFloatTest, ConstructorDefaultsPerKind) {
    // A statistic built from the base class starts visible to the player, while both derived
    // classes start hidden. A description that is not given reads as three question marks.
    TrackableFloat base(1, TrackableFloatTypeEnum::MaxValue);
    TrackableFloatMax max(2);
    TrackableFloatCumulative sum(3, "sum");
    EXPECT_TRUE(base.showToPlayer);
    EXPECT_EQ(base.description, "???");
    EXPECT_FALSE(max.showToPlayer);
    EXPECT_EQ(max.description, "???");
    EXPECT_EQ(max.FloatType(), TrackableFloatTypeEnum::MaxValue);
    EXPECT_FALSE(sum.showToPlayer);
    EXPECT_EQ(sum.FloatType(), TrackableFloatTypeEnum::Cumulative);
    EXPECT_FALSE(sum.isTime);
    EXPECT_EQ(sum.TrackOverTime(), 0);
}

TEST_F(TrackableFloatTest, ResetsClearTheirOwnAccumulatorsOnly) {
    TrackableFloatCumulative sum(1, "sum");
    // History is off at the default of 0. Switching it on gives the game reset some history to
    // clear.
    sum.SetTrackOverTime(10);
    sum.Add(5);
    TrackableFloat::ResetAllCurrentGame();
    EXPECT_FLOAT_EQ(sum.LastValue(), 0);
    EXPECT_FLOAT_EQ(sum.CurrentGame(), 0);
    EXPECT_TRUE(sum.ValuesOverTime().empty());
    EXPECT_FLOAT_EQ(sum.Today(), 5);
    EXPECT_FLOAT_EQ(sum.Overall(), 5);
    sum.UpdateWith(2);  // the reference went back to 0, so a new game counts from scratch
    // 5 from the first game plus 2 from the second.
    EXPECT_FLOAT_EQ(sum.Overall(), 7);
    TrackableFloat::ResetDay(3000);
    // Stood at 7 before the call, since the game reset leaves the day alone.
    EXPECT_FLOAT_EQ(sum.Today(), 0);
    EXPECT_FLOAT_EQ(sum.CurrentGame(), 2);
    EXPECT_FLOAT_EQ(sum.Overall(), 7);
}
