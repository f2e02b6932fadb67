/*
 * Checks the short history a statistic keeps of its recent inputs and the value computed from it
 * for a given time frame. A cumulative statistic and a maximum receive inputs at the same game
 * times, so their different rules can be compared side by side. Time comes from the engine's clock
 * and moves only when a test ticks it.
 */
#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "game/progression/TrackableFloatCumulative.h"
#include "game/progression/TrackableFloatMax.h"

using namespace Halvo;

namespace {

// Inputs at game times 0, 4 and 12 s into statistics keeping 10 s of history.
class TrackableFloatHistoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        TrackableFloat::ignoreMode = false;
        sum.SetTrackOverTime(10);
        best.SetTrackOverTime(10);
    }
    // Leaves the clock at 12 s, so the first inputs are 12 s old and outside the 10 s kept.
    void feedAt0_4_12() {
        sum.Add(1);
        best.Input(9);
        engine.tick(4);
        sum.Add(2);
        best.Input(5);
        engine.tick(8);
        sum.Add(3);
        best.Input(7);
    }

    // Declared before the statistics, so the clock exists when they are built and outlives them.
    engine::Engine engine;
    TrackableFloatCumulative sum{106, "sum"};
    TrackableFloatMax best{109, "best"};
};

}  // namespace

TEST_F(TrackableFloatHistoryTest, KeepsOnlyTheInputsOfTheLastTrackedSeconds) {
    feedAt0_4_12();
    ASSERT_EQ(sum.ValuesOverTime().size(), 2u);
    EXPECT_FLOAT_EQ(sum.ValuesOverTime()[0].elapsedtime, 4);
    EXPECT_FLOAT_EQ(sum.ValuesOverTime()[1].elapsedtime, 12);
    // A cumulative history holds increments, a maximum one the raw inputs.
    EXPECT_FLOAT_EQ(sum.ValuesOverTime()[1].value, 3);
    ASSERT_EQ(best.ValuesOverTime().size(), 2u);
    EXPECT_FLOAT_EQ(best.ValuesOverTime()[0].value, 5);
}

TEST_F(TrackableFloatHistoryTest, TimeFramedValueSumsOrTakesTheLowestHeldLevel) {
    feedAt0_4_12();
    // The inputs from 4 s and 12 s remain: the sum is 2 + 3 = 5, and the maximum takes the lower
    // of 5 and 7.
    EXPECT_FLOAT_EQ(sum.GetTimeFramedValue(10), 5);
    EXPECT_FLOAT_EQ(best.GetTimeFramedValue(10), 5);
    EXPECT_FLOAT_EQ(sum.GetTimeFramedValue(8), 3);  // the entry at 4 s is exactly 8 s old: out
    EXPECT_FLOAT_EQ(best.GetTimeFramedValue(8), 7);
    // The clock now stands at 32 s and the newest input is 20 s old, so an empty window must give
    // 0.
    engine.tick(20);
    EXPECT_FLOAT_EQ(sum.GetTimeFramedValue(10), 0);
    EXPECT_FLOAT_EQ(best.GetTimeFramedValue(10), 0);
}

TEST_F(TrackableFloatHistoryTest, NoHistoryWithoutATimeFrame) {
    TrackableFloatCumulative plain(1, "plain");
    // Without SetTrackOverTime the input is counted but not stored, so even a wide window finds
    // nothing.
    plain.Add(4);
    EXPECT_TRUE(plain.ValuesOverTime().empty());
    EXPECT_FLOAT_EQ(plain.GetTimeFramedValue(100), 0);
}

TEST_F(TrackableFloatHistoryTest, TimeFrameNeverShrinks) {
    TrackableFloatCumulative s(1, "s");
    s.SetTrackOverTime(20);
    // Several users may ask for different spans, and the longest has to win: 10 and -5 both leave
    // the 20 in place.
    s.SetTrackOverTime(10);
    s.SetTrackOverTime(-5);
    EXPECT_EQ(s.TrackOverTime(), 20);
}

TEST_F(TrackableFloatHistoryTest, IgnoredCumulativeInputsLeaveNoEntry) {
    sum.Add(2);
    // The total stands at 2, so an update to 1 yields no increment and is not recorded.
    sum.UpdateWith(1);  // below the reference
    sum.Add(0);
    EXPECT_EQ(sum.ValuesOverTime().size(), 1u);
}

TEST_F(TrackableFloatHistoryTest, PausedGameTimeDoesNotAgeTheHistory) {
    sum.Add(1);
    // At scale 0 the 30 s tick adds no game time, so the input is still 0 s old and inside the
    // window.
    engine.clock().setTimeScale(0);
    engine.tick(30);  // real time passes, game time does not
    EXPECT_FLOAT_EQ(sum.GetTimeFramedValue(10), 1);
}
