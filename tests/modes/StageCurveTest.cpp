/*
 * Checks what a stage number does to the match parameters in the staged modes: tempo, goal, danger
 * time and element size. Each test fetches a mode from the catalogue, lets it write its settings
 * for one stage into the global parameters, and reads them back from there. A table pins four
 * points on the curve of each mode, and separate tests cover stages below 1 and very high ones.
 */
#include <gtest/gtest.h>

#include "ModesFixture.h"

using namespace Halvo;
using modes_test::CatalogueFixture;

namespace {

// One point on a mode's curve: the stage played, and the tempo and goal score expected from it.
struct StageCase {
    GameModesEnum mode;
    int stage;
    int bpm;
    int goal;
};

class StageCurveTest : public CatalogueFixture, public ::testing::WithParamInterface<StageCase> {};

// Sets up a stage the way Play does, without starting the match.
void prepareStage(Gamemode& mode, int stage) {
    // The parameters are global and a test may prepare several stages in a row. Without the reset,
    // a value left by the previous stage could hide one that this stage failed to set.
    Parameters::ResetToDefault();
    mode.actionSettings(stage);
}

}  // namespace

TEST_P(StageCurveTest, StageGivesTempoAndGoal) {
    const StageCase c = GetParam();
    prepareStage(mode(c.mode), c.stage);
    EXPECT_EQ(Parameters::I().initialSpeedAsBpm, c.bpm);
    EXPECT_EQ(Parameters::Common().goalScore.value(), c.goal);
    EXPECT_TRUE(Parameters::Common().isGoalScore);
    // This value and the factor below are compared exactly, which works because 1e8 and 1 both
    // have an exact float form. The results of the curve get a tolerance instead.
    EXPECT_EQ(Parameters::Common().difficultyRaisePeriod, 1e8f);
    EXPECT_EQ(Parameters::Common().difficultyRaiseFactor, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(FourStagedModes, StageCurveTest,
                         ::testing::Values(StageCase{GameModesEnum::BasicStage, 1, 30, 42},
                                           StageCase{GameModesEnum::BasicStage, 10, 37, 60},
                                           StageCase{GameModesEnum::BasicStage, 50, 62, 125},
                                           StageCase{GameModesEnum::BasicStage, 100, 80, 171},
                                           StageCase{GameModesEnum::Classic8Stage, 1, 30, 52},
                                           StageCase{GameModesEnum::Classic8Stage, 10, 37, 74},
                                           StageCase{GameModesEnum::Classic8Stage, 50, 62, 151},
                                           StageCase{GameModesEnum::Classic8Stage, 100, 80, 206},
                                           StageCase{GameModesEnum::HoldStage, 1, 30, 46},
                                           StageCase{GameModesEnum::HoldStage, 10, 36, 55},
                                           StageCase{GameModesEnum::HoldStage, 50, 58, 87},
                                           StageCase{GameModesEnum::HoldStage, 100, 73, 110},
                                           StageCase{GameModesEnum::StormStage, 1, 60, 50},
                                           StageCase{GameModesEnum::StormStage, 10, 65, 53},
                                           StageCase{GameModesEnum::StormStage, 50, 84, 66},
                                           StageCase{GameModesEnum::StormStage, 100, 97, 75}));

TEST_F(CatalogueFixture, FirstBasicStageHasItsDangerTimeAndElementSize) {
    prepareStage(mode(GameModesEnum::BasicStage), 1);
    EXPECT_NEAR(Parameters::I().dangerTimerDuration, 5.97f, 1e-4f);
    EXPECT_NEAR(Parameters::I().bubbleBaseSizeFactor, 0.903f, 1e-4f);
}

TEST_F(CatalogueFixture, StagesBelowOnePlayAsTheFirstStage) {
    // A best below 0 from a damaged save gives such a stage; at -100 the curve would divide by 0.
    for (const int stage : {0, -1, -50, -100, -250}) {
        SCOPED_TRACE(stage);
        prepareStage(mode(GameModesEnum::BasicStage), stage);
        // The four expectations are those of stage 1, so any lower stage must give the same match,
        // not merely a valid one.
        EXPECT_EQ(Parameters::I().initialSpeedAsBpm, 30);
        EXPECT_EQ(Parameters::Common().goalScore.value(), 42);
        EXPECT_NEAR(Parameters::I().dangerTimerDuration, 5.97f, 1e-4f);
        EXPECT_NEAR(Parameters::I().bubbleBaseSizeFactor, 0.903f, 1e-4f);
    }
}

TEST_F(CatalogueFixture, VeryHighStagesStayInsideTheEasyHardRange) {
    // The interpolation factor tends to 1: tempo and size stop at the hard end, not beyond.
    prepareStage(mode(GameModesEnum::BasicStage), 100000);
    EXPECT_LE(Parameters::I().initialSpeedAsBpm, 110);
    // At stage 100000 the factor is still just short of 1, so the whole-number tempo may come out
    // one below the hard end of 110.
    EXPECT_GE(Parameters::I().initialSpeedAsBpm, 109);
    EXPECT_LE(Parameters::I().bubbleBaseSizeFactor, 1.2f);
    // Danger time shrinks as stages rise, so its hard end is a lower bound, while tempo and size
    // grow towards an upper one.
    EXPECT_GE(Parameters::I().dangerTimerDuration, 3.0f);
}
