/*
 * Checks the summary of the current mode that a match reads: neutral values before any mode is
 * played, then the played mode's name, flags and progress. The view is read again after each Play.
 */
#include "game/match/CurrentModeView.h"

#include <gtest/gtest.h>

#include "ModesFixture.h"

using namespace Halvo;
using modes_test::CatalogueFixture;

TEST_F(CatalogueFixture, MatchSeesDefaultsBeforeAnyModeIsPlayed) {
    const CurrentModeView view = CurrentModeView::read();
    EXPECT_EQ(view.name, "None");
    EXPECT_FALSE(view.hasStages);
    EXPECT_EQ(view.bestScore, 0);
}

TEST_F(CatalogueFixture, MatchSeesThePlayedModeAndItsProgress) {
    Gamemode& hold = mode(GameModesEnum::HoldStage);
    // The best of 457 packs stage and progress together: 4 stages beaten and 57 % of the fifth.
    hold.Load({{{static_cast<int>(GameModesEnum::HoldStage), 0, 457, 9, 1}}});
    hold.Play();
    const CurrentModeView view = CurrentModeView::read();
    EXPECT_EQ(view.name, "HoldStage");
    EXPECT_TRUE(view.hasStages);
    EXPECT_FALSE(view.isTutorial);
    EXPECT_EQ(view.bestScore, 457);
    EXPECT_EQ(view.lastBeatenStage, 4);
    EXPECT_FLOAT_EQ(view.lastStageProgress, 57);

    mode(GameModesEnum::Tutorial).Play();
    EXPECT_TRUE(CurrentModeView::read().isTutorial);
    mode(GameModesEnum::Benchmark).Play();
    EXPECT_TRUE(CurrentModeView::read().isBenchmark);
}
