/*
 * Checks the defaults of the match parameters and how a DifficultyRange turns a factor into a
 * value between its two ends. Parameters and the global factor are shared by all tests in the
 * process, so the tests that read them set them first. Ranges can be moved one by one or all
 * together through the global factor.
 */
#include <gtest/gtest.h>

#include "game/match/DifficultyRange.h"
#include "game/match/Parameters.h"

using Halvo::DifficultyRange;
using Halvo::Parameters;

TEST(Parameters, FirstReadOfCommonCreatesTheDefaults) {
    Parameters::ResetToDefault();
    const auto& c = Parameters::Common();
    EXPECT_EQ(c.goalScore, 50);
    EXPECT_EQ(c.livesAtStart, 3);
    EXPECT_FALSE(c.isFailTimer);
    EXPECT_FLOAT_EQ(c.difficultyRaisePeriod, 2);
    EXPECT_FLOAT_EQ(c.difficultyRaiseFactor, 1.1f);
    EXPECT_EQ(c.ComboMaxValue, 0);
    EXPECT_EQ(&Parameters::I(), &Parameters::Instance());
    EXPECT_EQ(Parameters::I().bubblesMatchAtValue, 8);
    EXPECT_EQ(Parameters::I().dockShape, Halvo::DockShapes::CircleDock);
}

TEST(Parameters, ResetToDefaultUndoesAModesChanges) {
    Parameters::Common().goalScore = 300;
    Parameters::I().numberOfColors = 6;
    Parameters::I().power = Halvo::Powers::SlowMotion;
    Parameters::ResetToDefault();
    EXPECT_EQ(Parameters::Common().goalScore, 50);
    EXPECT_EQ(Parameters::I().numberOfColors, 4);
    EXPECT_EQ(Parameters::I().power, Halvo::Powers::NullPower);
}

// The range asks for no clamping, but a start above its end forces it. Factor 1.5 would give 10 -
// 1.5 × 8 = -2, which is held at 2.
TEST(DifficultyRange, RevertedRangeIsAlwaysClamped) {
    DifficultyRange r(10, 2, false);
    EXPECT_TRUE(r.revert);
    EXPECT_TRUE(r.clamp);
    r.setByFactor(1.5f);
    EXPECT_FLOAT_EQ(r.Value(), 2);
    r.Value(12);
    EXPECT_FLOAT_EQ(r.Value(), 10);
    r.Value(0);
    EXPECT_FLOAT_EQ(r.Value(), 2);
}

// Factor 1.5 gives 15, beyond the upper end, and 40 is kept, but -3 is raised to 0. The integer
// form cuts 7.9 to 7.
TEST(DifficultyRange, UnclampedRangeExtrapolatesButKeepsItsLowerEnd) {
    DifficultyRange r(0, 10, false);
    r.setByFactor(1.5f);
    EXPECT_FLOAT_EQ(r.Value(), 15);
    r.Value(-3);
    EXPECT_FLOAT_EQ(r.Value(), 0);
    r.Value(40);
    EXPECT_FLOAT_EQ(r.Value(), 40);
    r.ValueAsInt(7.9f);
    EXPECT_EQ(r.ValueAsInt(), 7);
}

TEST(DifficultyRange, GlobalFactorSetsEveryRangeInCreationOrder) {
    DifficultyRange::setAllInstancesByFactor(0.2f);
    DifficultyRange a(0, 10);
    EXPECT_FLOAT_EQ(a.Value(), 2);  // built from the current factor
    {
        // This range runs downwards, so factor 0.5 gives 50. It dies with the block, and the later
        // global call must reach only the range that remains.
        DifficultyRange b(100, 0);
        DifficultyRange::setAllInstancesByFactor(0.5f);
        EXPECT_FLOAT_EQ(a.Value(), 5);
        EXPECT_FLOAT_EQ(b.Value(), 50);
    }
    DifficultyRange::CurrentGlobalFactor(-1);  // stored as 0, ranges untouched
    EXPECT_EQ(DifficultyRange::CurrentGlobalFactor(), 0);
    EXPECT_FLOAT_EQ(a.Value(), 5);
    DifficultyRange::setAllInstancesByFactor();  // a gone range is not touched
    EXPECT_FLOAT_EQ(a.Value(), 0);
    DifficultyRange::setAllInstancesByFactor(0.2f);
}
