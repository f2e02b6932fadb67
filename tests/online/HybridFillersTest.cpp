#include <gtest/gtest.h>

#include <set>

#include "LeaderboardFixture.h"
#include "engine/platform/AssetsFolder.h"

using namespace leaderboard_test;

namespace {

class HybridFillersTest : public LeaderboardFixture {
protected:
    const Lines& fillers(HybridLeaderboard& board, std::size_t league) {
        return board.GetLeagueFillerEntries(board.leaguesList.at(league));
    }
};

}  // namespace

// Worked through by hand: "High" (101 and up, capped at 300) takes the first three names,
// top = floor(0.92 × 300) = 276, bottom = floor(1.08 × 101) = 109, bases 276, 192.5, 109;
// "Low" (10 to 100) takes the next three, bases 92, 51, 10. The factors 0.9 + 0.2 × t use
// the fractions of the engine's xoshiro128** seeded with 7: 0.23383, 0.51223, 0.44891,
// 0.17272, 0.56567, 0.47353. So 276 × 0.94677 = 261.31 -> 261, and so on.
TEST_F(HybridFillersTest, SeedSevenGivesTheBoardWorkedOutByHand) {
    HybridLeaderboard board = twoLeagues();
    const Lines high = {{1, "A", 261, false}, {2, "B", 193, false}, {3, "C", 108, false}};
    const Lines low = {{1, "D", 86, false}, {2, "E", 52, false}, {3, "F", 10, false}};
    EXPECT_EQ(fillers(board, 1), high);
    EXPECT_EQ(fillers(board, 0), low);
}

TEST_F(HybridFillersTest, SameSeedAndOptionsGiveTheSameBoardAnotherSeedDoesNot) {
    HybridLeaderboard first = twoLeagues();
    HybridLeaderboard second = twoLeagues();
    HybridLeaderboard reseeded = twoLeagues();
    reseeded.SetFillerOptions(8, 10, 300, 0.1f);
    for (std::size_t league = 0; league < 2; ++league) {
        SCOPED_TRACE(league);
        EXPECT_EQ(fillers(first, league), fillers(second, league));
        EXPECT_EQ(names(fillers(reseeded, league)), names(fillers(first, league)));
        EXPECT_NE(scores(fillers(reseeded, league)), scores(fillers(first, league)));
    }
}

TEST_F(HybridFillersTest, NamesGoTopLeagueFirstAndTheRemainderIsUnused) {
    writeNames("A\r\nB\rC\nD\nE\nF\nG");  // every line break counts; seven names for two
    HybridLeaderboard board = twoLeagues();
    EXPECT_EQ(names(fillers(board, 1)), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(names(fillers(board, 0)), (std::vector<std::string>{"D", "E", "F"}));
}

// Scores fall from the top of the league to its bottom apart from the random factor, and
// never leave [low, high] even with a spread wide enough to push them out.
TEST_F(HybridFillersTest, ScoresFallThroughTheLeagueAndStayWithinItsBounds) {
    std::string many;
    for (int i = 0; i < 40; ++i)
        many += "N" + std::to_string(i) + "\n";
    writeNames(many);  // 41 lines with the empty last one: 20 names a league
    struct Case {
        float variation;
        int lower, higher;
    };
    for (const Case& c : {Case{0.03f, 10, 300}, Case{0.5f, 30, 250}, Case{0.9f, 0, 150}}) {
        SCOPED_TRACE(c.variation);
        HybridLeaderboard board = twoLeagues();
        board.SetFillerOptions(3, c.lower, c.higher, c.variation);
        const int bounds[2][2] = {{c.lower, 100}, {101, c.higher}};
        for (std::size_t league = 0; league < 2; ++league) {
            const Lines& lines = fillers(board, league);
            ASSERT_EQ(lines.size(), 20u);
            for (const Line& l : lines) {
                EXPECT_GE(l.score, bounds[league][0]) << l.userName;
                EXPECT_LE(l.score, bounds[league][1]) << l.userName;
            }
            if (c.variation < 0.1f) {
                EXPECT_GT(lines.front().score, lines.back().score);
            }
        }
    }
}

TEST_F(HybridFillersTest, SnappingRoundsToTheStepAndKeepsTheBounds) {
    HybridLeaderboard board =
        HybridLeaderboard::CreateHybridLeaderboard(HybridLeaderboard::Mode::offline, "snapped");
    board.SetFillerOptions(10, 100, 17800, 0.03f, 100, 1.0f)
        .CreateLeagues({"Low", "High"}, 18000, 100, 100);
    for (std::size_t league = 0; league < 2; ++league) {
        for (const Line& l : fillers(board, league)) {
            EXPECT_EQ(l.score % 100, 0) << l.userName << " " << l.score;
            EXPECT_GE(l.score, league == 0 ? 100 : 9100);
            EXPECT_LE(l.score, league == 0 ? 9000 : 17800);
        }
    }
}

TEST_F(HybridFillersTest, ALeagueWithOneNameGetsTheTopOfItsRange) {
    writeNames("Solo\nOther");
    HybridLeaderboard board = twoLeagues();
    board.SetFillerOptions(7, 10, 300, 0);  // no spread: the base itself
    EXPECT_EQ(fillers(board, 1), (Lines{{1, "Solo", 300, false}}));
    EXPECT_EQ(fillers(board, 0), (Lines{{1, "Other", 100, false}}));
}

TEST_F(HybridFillersTest, WithoutTheNamesResourceLeaguesHaveNoFillers) {
    engine.setService<engine::Resources>(nullptr);
    HybridLeaderboard board = twoLeagues();
    EXPECT_TRUE(fillers(board, 0).empty());
    EXPECT_TRUE(fillers(board, 1).empty());
}

// The names shipped with the game fill every league of every catalogue board with the same
// number of distinct names.
TEST(ShippedFillers, FillEveryLeagueOfABoardWithDistinctNames) {
    engine::Resources shipped{engine::AssetsFolder::sourceTreeAssets()};
    engine::Engine engine;
    engine.setService<engine::Resources>(&shipped);
    HybridLeaderboard board =
        HybridLeaderboard::CreateHybridLeaderboard(HybridLeaderboard::Mode::hybrid, "basic");
    board.SetFillerOptions(3, 0, 798, 0.04f, 1, 0)
        .CreateLeagues({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, 800, 100, 1);
    std::set<std::string> seen;
    const std::size_t perLeague = HybridLeaderboard::GetFillerNamesFromFile().size() / 10;
    EXPECT_GE(perLeague, 2u);
    for (const auto& league : board.leaguesList) {
        const Lines& lines = board.GetLeagueFillerEntries(league);
        EXPECT_EQ(lines.size(), perLeague) << league.name;
        for (const Line& l : lines)
            EXPECT_TRUE(seen.insert(l.userName).second) << l.userName;
    }
}
