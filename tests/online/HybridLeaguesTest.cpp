/*
 * Checks how a maximum score is divided into leagues and how a score finds its league. The boards
 * run in offline mode, so an answer arrives within the call and needs no poll of the social
 * service.
 */
#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>

#include "LeaderboardFixture.h"

using namespace leaderboard_test;

namespace {

const std::vector<std::string> kTen = {"L0", "L1", "L2", "L3", "L4", "L5", "L6", "L7", "L8", "L9"};

HybridLeaderboard tenLeagues(int maxScore, int roundTo) {
    HybridLeaderboard board =
        HybridLeaderboard::CreateHybridLeaderboard(HybridLeaderboard::Mode::offline, "b");
    board.CreateLeagues(kTen, maxScore, 100, roundTo);
    return board;
}

}  // namespace

TEST(HybridLeagues, MaxScoreIsSharedOutEvenlyAndTheLastLeagueIsOpen) {
    struct Case {
        int maxScore, roundTo;
        int secondStart, secondEnd, lastStart;
    };
    // Width is maxScore / 10 rounded down to a multiple of roundTo; the second league runs from
    // width + 1 to 2 × width and the last starts at 9 × width + 1. For 2467 and 100 the width is
    // 200, giving 201 to 400 and 1801, and the open last league takes up what rounding cut off.
    const Case cases[] = {
        {800, 1, 81, 160, 721},           // width 80
        {18000, 100, 1801, 3600, 16201},  // width 1800
        {2467, 1, 247, 492, 2215},        // 246 wide: 2467 / 10 rounded down
        {2467, 100, 201, 400, 1801},      // 246 rounded down to 200
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxScore * 1000 + c.roundTo);
        HybridLeaderboard board = tenLeagues(c.maxScore, c.roundTo);
        ASSERT_EQ(board.leaguesList.size(), 10u);
        EXPECT_EQ(board.leaguesList[0].name, "L0");
        EXPECT_EQ(board.leaguesList[0].startScore, 0);
        EXPECT_EQ(board.leaguesList[1].startScore, c.secondStart);
        EXPECT_EQ(board.leaguesList[1].endScore, c.secondEnd);
        EXPECT_EQ(board.leaguesList[9].name, "L9");
        EXPECT_EQ(board.leaguesList[9].startScore, c.lastStart);
        EXPECT_EQ(board.leaguesList[9].endScore, INT_MAX);
        EXPECT_EQ(board.leaguesList[8].endScore + 1, c.lastStart);
        EXPECT_EQ(board.leaguesList[9].maxLines, 100);
        EXPECT_EQ(board.leagueMinScore, 0);
        EXPECT_EQ(board.leagueMaxScore, INT_MAX);
    }
}

TEST(HybridLeagues, RefusedDivisionsKeepThePreviousLeagues) {
    HybridLeaderboard board = tenLeagues(800, 1);
    // No names and a rounding step of 0 would each mean dividing by zero. The refusal has to come
    // before the old list is touched, as the checks below show.
    EXPECT_THROW(board.CreateLeagues({}, 800), std::invalid_argument);
    EXPECT_THROW(board.CreateLeagues(kTen, 800, 100, 0), std::invalid_argument);
    ASSERT_EQ(board.leaguesList.size(), 10u);
    EXPECT_EQ(board.leaguesList[1].endScore, 160);
}

// The league of a score, as the title of its board says: each league holds both its ends.
TEST_F(LeaderboardFixture, TheBoardIsThatOfTheLeagueHoldingTheScore) {
    HybridLeaderboard board = tenLeagues(800, 1);
    // 80 closes L0 and 81 opens L1. Scores below 0 lie under the first league's start and still
    // get L0.
    const std::pair<int, const char*> cases[] = {
        {0, "L0"},   {80, "L0"},  {81, "L1"},      {160, "L1"}, {161, "L2"},
        {720, "L8"}, {721, "L9"}, {INT_MAX, "L9"}, {-5, "L0"},  {INT_MIN, "L0"},
    };
    for (const auto& [score, league] : cases) {
        SCOPED_TRACE(score);
        std::optional<Result> got = ask(board, score, 0);
        ASSERT_TRUE(got);
        EXPECT_EQ(got->leagueName, league);
    }
}
