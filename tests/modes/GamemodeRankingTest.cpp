/*
 * Checks which league's board a mode hands to its callback for a given best score. With neither a
 * social service nor filler names, the board shrinks to the player's own line, so the league name
 * is the thing that varies. A mode without a leaderboard must leave the callback uncalled.
 */
#include <gtest/gtest.h>

#include <optional>

#include "ModesFixture.h"
#include "game/modes/Gamemode.h"
#include "game/services/ResourceLoader.h"

using namespace Halvo;
using modes_test::ModesFixture;

namespace {

using Result = HybridLeaderboard::LeagueResult;

// No social service and no filler names here: the board is the player's line alone, under
// the title of the league that holds the mode's best.
class GamemodeRankingTest : public ModesFixture {
protected:
    void SetUp() override {
        ModesFixture::SetUp();
        // Guards the setup's assumption: with resources present, filler lines could join the board
        // and break the exact comparison.
        ASSERT_EQ(engine.service<engine::Resources>(), nullptr);
        ranked = Gamemode::Create(GameModesEnum::BasicSA, 0, "Basic Arcade", nullptr);
        // 900 over three leagues gives 300 each, so 300 is still Bronze and 301 is Silver; 5000
        // lies beyond 900 and stays in Gold.
        ranked->SetHybridLeaderboard(
            HybridLeaderboard::CreateHybridLeaderboard(HybridLeaderboard::Mode::hybrid, "lb")
                .SetFillerOptions(3, 0, 798, 0.04f)
                .CreateLeagues({"Bronze", "Silver", "Gold"}, 900));
        unranked = Gamemode::Create(GameModesEnum::Tutorial, 0, "Tutorial", nullptr);
    }

    void TearDown() override { ModesFixture::TearDown(); }

    std::unique_ptr<Gamemode> ranked;
    std::unique_ptr<Gamemode> unranked;
};

}  // namespace

TEST_F(GamemodeRankingTest, TheBoardIsThatOfTheLeagueOfTheCurrentBest) {
    const std::pair<int, const char*> cases[] = {
        {0, "Bronze"}, {300, "Bronze"}, {301, "Silver"}, {5000, "Gold"}};
    for (const auto& [best, league] : cases) {
        SCOPED_TRACE(best);
        ranked->currentUserHiScore = best;
        // Declared inside the loop so that a result from the previous case can't hide a callback
        // that did not run.
        std::optional<Result> scores, ranking;
        ranked->GetScores([&scores](const Result& r) { scores = r; });
        ranked->GetLeagueRanking([&ranking](const Result& r) { ranking = r; });
        ASSERT_TRUE(scores);
        EXPECT_EQ(scores->leagueName, league);
        EXPECT_EQ(scores->leaderboard, (HybridLeaderboard::Lines{{1, "Me", best, true}}));
        EXPECT_EQ(ranking, scores);
    }
}

// The callback isn't even called with an empty result, so a caller must not wait for it.
TEST_F(GamemodeRankingTest, AModeWithoutLeaderboardGivesNoBoard) {
    bool called = false;
    unranked->GetScores([&called](const Result&) { called = true; });
    unranked->GetLeagueRanking([&called](const Result&) { called = true; });
    EXPECT_FALSE(called);
}
