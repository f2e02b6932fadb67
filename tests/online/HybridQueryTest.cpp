#include <gtest/gtest.h>

#include <memory>

#include "LeaderboardFixture.h"

using namespace leaderboard_test;
using engine::SocialCall;

namespace {

// The player "Player" (id me-id) is signed in with a best of 60, which lies in "Low" (0 to
// 100, 10 lines, so a real score replaces a filler within 30 of it). Its fillers are D 86,
// E 52 and F 10.
class HybridQueryTest : public LeaderboardFixture {
protected:
    void SetUp() override {
        LeaderboardFixture::SetUp();
        social.setAuthenticated(true);
    }

    void addRealScores() {
        social.addScore("board-1", "u3", "Cy", 500);  // another league: replaces nothing
        social.addScore("board-1", "u1", "Ann", 95);
        social.addScore("board-1", "me-id", "Player", 60);
        social.addScore("board-1", "u2", "Bob", 45);  // too far from any filler: dropped
    }

    // The board without the service: D and E around "Me", F left out.
    const Lines offline60 = {{1, "D", 86, false}, {2, "Me", 60, true}, {3, "E", 52, false}};
    HybridLeaderboard board = twoLeagues();
};

}  // namespace

TEST_F(HybridQueryTest, RealScoresReplaceFillersOnceTheServiceHasAnswered) {
    addRealScores();
    std::optional<Result> got;
    board.GetLeagueRanking(60, [&got](const Result& r) { got = r; });
    EXPECT_FALSE(got);  // nothing before the service's poll
    social.poll();
    EXPECT_FALSE(got);  // the scores came; the names are asked for next
    social.poll();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->leagueName, "Low");
    EXPECT_EQ(got->leaderboard,
              (Lines{{1, "Ann", 95, false}, {2, "Player", 60, true}, {3, "F", 10, false}}));
    EXPECT_EQ(social.count(SocialCall::LoadScores), 1);
    EXPECT_EQ(social.calls().front().detail, "board=board-1");
    EXPECT_EQ(social.count(SocialCall::LoadUserNames), 1);
    EXPECT_EQ(board.cache_result, got);
}

TEST_F(HybridQueryTest, AFailedOrEmptyQueryGivesTheOfflineBoard) {
    struct Case {
        const char* what;
        bool failScores, otherBoard;
    };
    for (const Case& c : {Case{"no score on the board", false, false},
                          Case{"scores only on another board", false, true},
                          Case{"the query fails", true, false}}) {
        SCOPED_TRACE(c.what);
        engine::SocialServiceDouble fresh;
        fresh.setPlayer("me-id", "Player");
        fresh.setAuthenticated(true);
        engine.setService<engine::SocialService>(&fresh);
        if (c.otherBoard)
            fresh.addScore("board-2", "u1", "Ann", 95);
        if (c.failScores) {
            fresh.addScore("board-1", "u1", "Ann", 95);
            fresh.failWith(SocialCall::LoadScores, engine::SocialStatus::NetworkError);
        }
        HybridLeaderboard lb = twoLeagues();
        std::optional<Result> got;
        lb.GetLeagueRanking(60, [&got](const Result& r) { got = r; });
        fresh.poll();
        ASSERT_TRUE(got);
        EXPECT_EQ(got->leaderboard, offline60);
        EXPECT_EQ(fresh.count(SocialCall::LoadUserNames), 0);
        // An offline board is not kept: the next request asks the service again.
        lb.GetLeagueRanking(60, nullptr);
        EXPECT_EQ(fresh.count(SocialCall::LoadScores), 2);
        engine.setService<engine::SocialService>(&social);
    }
}

TEST_F(HybridQueryTest, SignedOutOrOfflineModeGivesTheOfflineBoardAtOnce) {
    addRealScores();
    HybridLeaderboard offlineMode = twoLeagues(HybridLeaderboard::Mode::offline);
    EXPECT_EQ(ask(offlineMode, 60, 0).value().leaderboard, offline60);
    social.setAuthenticated(false);
    EXPECT_EQ(ask(board, 60, 0).value().leaderboard, offline60);
    engine.setService<engine::SocialService>(nullptr);
    EXPECT_EQ(ask(board, 60, 0).value().leaderboard, offline60);
    EXPECT_EQ(social.count(SocialCall::LoadScores), 0);
}

TEST_F(HybridQueryTest, TheSameScoreIsServedFromTheCacheForTwentyMinutes) {
    addRealScores();
    const std::optional<Result> first = ask(board, 60);
    ASSERT_TRUE(first);
    engine.tick(1199.0f);
    EXPECT_EQ(ask(board, 60, 0), first);  // at once, without a query
    EXPECT_EQ(social.count(SocialCall::LoadScores), 1);

    engine.tick(1.0f);  // 1200 s of unscaled time: stale
    EXPECT_FALSE(ask(board, 60, 0));
    EXPECT_EQ(social.count(SocialCall::LoadScores), 2);
    social.poll();
    social.poll();

    ASSERT_TRUE(ask(board, 70));  // another score: asks again
    EXPECT_EQ(social.count(SocialCall::LoadScores), 3);
    board.ResetCache();
    EXPECT_FALSE(ask(board, 70, 0));
    EXPECT_EQ(social.count(SocialCall::LoadScores), 4);
}

// The answer for an earlier score comes last; it reaches its own caller but must not pass
// for the board of the score asked for since.
TEST_F(HybridQueryTest, ALateAnswerForAnotherScoreDoesNotEnterTheCache) {
    addRealScores();
    social.delay(SocialCall::LoadScores, 3);
    std::optional<Result> forHigh, forLow;
    board.GetLeagueRanking(200, [&forHigh](const Result& r) { forHigh = r; });
    social.delay(SocialCall::LoadScores, 0);
    board.GetLeagueRanking(60, [&forLow](const Result& r) { forLow = r; });
    for (int i = 0; i < 6; ++i)
        social.poll();
    ASSERT_TRUE(forHigh);
    ASSERT_TRUE(forLow);
    EXPECT_EQ(forHigh->leagueName, "High");
    EXPECT_EQ(forLow->leagueName, "Low");
    EXPECT_EQ(ask(board, 60, 0), forLow);
}

TEST_F(HybridQueryTest, WithoutPlayerNamesTheBoardsOwnNamesAreShown) {
    addRealScores();
    social.failWith(SocialCall::LoadUserNames, engine::SocialStatus::NetworkError);
    std::optional<Result> got = ask(board, 60);
    ASSERT_TRUE(got);
    EXPECT_EQ(names(got->leaderboard), (std::vector<std::string>{"Ann", "Player", "F"}));
}

TEST_F(HybridQueryTest, AnAnswerForAGoneLeaderboardIsDropped) {
    addRealScores();
    auto gone = std::make_unique<HybridLeaderboard>(twoLeagues());
    bool called = false;
    gone->GetLeagueRanking(60, [&called](const Result&) { called = true; });
    gone.reset();
    for (int i = 0; i < 4; ++i)
        social.poll();
    EXPECT_FALSE(called);
    EXPECT_EQ(social.pendingCompletions(), 0u);
}
