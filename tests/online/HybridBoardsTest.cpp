/*
 * Checks how the leaderboard combines generated filler lines with real ones, including the
 * player's. The offline tests ask for a complete board, where the player takes the lowest filler's
 * place or stands alone when there are no fillers. The merge tests call the merge directly, mostly
 * with hand-made lines, so that tolerance, league bounds and list order can each be seen at work.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "LeaderboardFixture.h"

using namespace leaderboard_test;

namespace {

const Lines kFillers = {{1, "F1", 990, false},
                        {2, "F2", 700, false},
                        {3, "F3", 500, false},
                        {4, "F4", 300, false},
                        {5, "F5", 100, false}};

// Rank stays 0 because the merge numbers the lines itself: the expected boards below carry ranks
// from 1.
Line real(const std::string& name, int score, bool isPlayer = false) {
    return {0, name, score, isPlayer};
}

}  // namespace

// "High" holds A 261, B 193 and C 108: C, the lowest, gives its place to "Me".
TEST_F(LeaderboardFixture, OfflineBoardPlacesMeAmongTheFillersInsteadOfTheLowest) {
    HybridLeaderboard board = twoLeagues(HybridLeaderboard::Mode::offline);
    // A score of 101 is below C's 108 and still takes C's place, so a low score does not keep the
    // player off the board; 999 lies above the fillers' cap of 300 and simply comes first.
    const std::pair<int, Lines> cases[] = {
        {200, {{1, "A", 261, false}, {2, "Me", 200, true}, {3, "B", 193, false}}},
        {999, {{1, "Me", 999, true}, {2, "A", 261, false}, {3, "B", 193, false}}},
        {101, {{1, "A", 261, false}, {2, "B", 193, false}, {3, "Me", 101, true}}},
        // A filler with the player's score stays above the player.
        {193, {{1, "A", 261, false}, {2, "B", 193, false}, {3, "Me", 193, true}}},
    };
    for (const auto& [score, expected] : cases) {
        SCOPED_TRACE(score);
        // With 0 polls an answer counts only if it arrives inside the call, as the offline board's
        // does.
        std::optional<Result> got = ask(board, score, 0);
        ASSERT_TRUE(got);
        EXPECT_EQ(got->leagueName, "High");
        EXPECT_EQ(got->leaderboard, expected);
        EXPECT_EQ(board.cache_result, got);
        // Asking again builds the same board; the fillers themselves never change.
        EXPECT_EQ(ask(board, score, 0), got);
        // The player's line must not end up in the stored fillers: with three lines still here and
        // the last at rank 3, later requests start from the same board.
        EXPECT_EQ(board.GetLeagueFillerEntries(board.leaguesList[1]).size(), 3u);
        EXPECT_EQ(board.GetLeagueFillerEntries(board.leaguesList[1])[2].rank, 3);
    }
    EXPECT_EQ(social.calls().size(), 0u);
}

TEST_F(LeaderboardFixture, OfflineBoardWithoutFillersHoldsThePlayerAlone) {
    engine.setService<engine::Resources>(nullptr);
    HybridLeaderboard board = twoLeagues(HybridLeaderboard::Mode::offline);
    std::optional<Result> got = ask(board, 50, 0);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->leaderboard, (Lines{{1, "Me", 50, true}}));

    HybridLeaderboard noLeagues =
        HybridLeaderboard::CreateHybridLeaderboard(HybridLeaderboard::Mode::offline, "none");
    got = ask(noLeagues, 50, 0);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->leagueName, "");
    EXPECT_EQ(got->leaderboard, (Lines{{1, "Me", 50, true}}));
}

// League 0 to 1000 with 100 lines: a real score replaces a filler within 30 of it.
TEST_F(LeaderboardFixture, MergeReplacesFillersByRankWithRealScoresNearThem) {
    social.setAuthenticated(true);  // the local user "Player"
    HybridLeaderboard board = twoLeagues();
    struct Case {
        const char* what;
        Lines actual;
        Lines expected;
    };
    // The tolerance is (1000 - 0) / 100 × 3 = 30. Near at 690 is 10 from F2 and takes its place;
    // Far at 650 is 50 away and drops. Out at 1010 is 20 from F1 but above 1000. Third at 505 is
    // closest to F3, yet First at 480 wins by list order. Player at 350 is 50 from F4, so it
    // displaces F5 and F4 moves down to rank 5.
    const Case cases[] = {
        {"one near F2, one too far from any",
         {real("Near", 690), real("Far", 650)},
         {{1, "F1", 990, false},
          {2, "Near", 690, false},
          {3, "F3", 500, false},
          {4, "F4", 300, false},
          {5, "F5", 100, false}}},
        {"within tolerance but outside the league", {real("Out", 1010)}, kFillers},
        {"two candidates for one filler: the first in the list wins, the others drop",
         {real("First", 480), real("Second", 520), real("Third", 505)},
         {{1, "F1", 990, false},
          {2, "F2", 700, false},
          {3, "First", 480, false},
          {4, "F4", 300, false},
          {5, "F5", 100, false}}},
        {"the player's line matched no filler: it replaces the lowest line",
         {real("Player", 350, true), real("Near", 690)},
         {{1, "F1", 990, false},
          {2, "Near", 690, false},
          {3, "F3", 500, false},
          {4, "Player", 350, true},
          {5, "F4", 300, false}}},
        {"the player's line replaced a filler: nothing more is removed",
         {real("Player", 310, true)},
         {{1, "F1", 990, false},
          {2, "F2", 700, false},
          {3, "F3", 500, false},
          {4, "Player", 310, true},
          {5, "F5", 100, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(board.MergeFillerAndActualBoards(kFillers, c.actual, 0, 1000, 100), c.expected);
    }
}

TEST_F(LeaderboardFixture, MergeWithoutFillersKeepsThePlayersOwnLine) {
    social.setAuthenticated(true);
    HybridLeaderboard board = twoLeagues();
    EXPECT_EQ(
        board.MergeFillerAndActualBoards({}, {real("Other", 5), real("Player", 40)}, 0, 100, 0),
        (Lines{{1, "Player", 40, true}}));
    EXPECT_TRUE(board.MergeFillerAndActualBoards({}, {real("Other", 5)}, 0, 100, 10).empty());
}

TEST_F(LeaderboardFixture, MergeUsesTheLeaguesOwnFillersAndBounds) {
    HybridLeaderboard board = twoLeagues();
    const HybridLeaderboard::League& high = board.leaguesList[1];  // 101 up, 10 lines
    // Tolerance (INT_MAX - 101) / 10 × 3 is wide: each real line takes the first filler.
    const Lines merged = board.MergeFillerAndActualBoards(
        {real("R1", 150), real("R2", 5000), real("Low", 90)}, high);
    // R1 and R2 take the places of A and B; Low at 90 is under the league's 101, so C stays.
    // Ordering by score then gives 5000, 150, 108.
    EXPECT_EQ(names(merged), (std::vector<std::string>{"R2", "R1", "C"}));
    expectRankedBestFirst(merged);
}
