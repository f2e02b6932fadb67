/*
 * Reports scores for several players and checks the pages, ranks and names that queries return.
 * The fixture gives each player a device on one shared cloud folder, and all of them read one
 * clock that the tests move by hand, so ties and time spans don't depend on real time. The last
 * test skips the devices and calls the pruning of score rows directly, to show which rows a
 * history has to keep for later queries.
 */
#include <gtest/gtest.h>

#include "engine/platform/ScoreHistory.h"
#include "tests/persistence/SocialTestDevice.h"
#include "tests/platform/TempFolder.h"

using engine::ScoreEntry;
using engine::ScoreQuery;
using engine::SocialStatus;
using social_test::SocialTestDevice;
using social_test::TestClock;

namespace {

// In milliseconds, like nowMs. It is 64 bits wide because the 100 days used below come to
// 8,640,000,000.
constexpr std::int64_t kHour = 60 * 60 * 1000;

// Several players (accounts) on one cloud folder, one device each, sharing a clock.
class Leaderboard : public ::testing::Test {
protected:
    // Uses the name as both data folder and account. The returned reference survives later calls
    // because the vector holds pointers: when it grows, the pointers move and the devices stay
    // put. The check is an EXPECT since a fatal ASSERT can't be used in a function that returns a
    // value.
    SocialTestDevice& player(const std::string& name) {
        devices.push_back(
            std::make_unique<SocialTestDevice>(tmp / name, tmp / "cloud", name, clock));
        EXPECT_TRUE(devices.back()->signIn().first);
        return *devices.back();
    }

    // Turns each entry into text such as "1:ada=500", so a single comparison covers order, rank,
    // name and score.
    static std::vector<std::string> namesOf(const std::vector<ScoreEntry>& entries) {
        std::vector<std::string> names;
        for (const ScoreEntry& e : entries)
            names.push_back(std::to_string(e.rank) + ":" + e.displayName + "=" +
                            std::to_string(e.score));
        return names;
    }

    // Declared first and therefore destroyed last, after the devices that work inside it.
    TempFolder tmp;
    std::shared_ptr<TestClock> clock = std::make_shared<TestClock>();
    std::vector<std::unique_ptr<SocialTestDevice>> devices;
};

TEST_F(Leaderboard, EachPlayerShowsTheirBestBestFirstAndTiesGoToWhoReachedItFirst) {
    SocialTestDevice& ada = player("ada");
    SocialTestDevice& bob = player("bob");
    SocialTestDevice& cy = player("cy");
    EXPECT_EQ(bob.report("arcade", 300), SocialStatus::Success);
    // Puts bob's 300 two seconds ahead of cy's by the end, which is what decides their tie.
    clock->nowMs += 1000;
    EXPECT_EQ(ada.report("arcade", 100), SocialStatus::Success);
    EXPECT_EQ(ada.report("arcade", 500), SocialStatus::Success);
    EXPECT_EQ(ada.report("arcade", 200), SocialStatus::Success);
    clock->nowMs += 1000;
    EXPECT_EQ(cy.report("arcade", 300), SocialStatus::Success);
    // If boards were mixed, this score would put cy first on "arcade".
    EXPECT_EQ(cy.report("other-board", 9999), SocialStatus::Success);

    auto [status, page] = cy.scores("arcade");
    ASSERT_EQ(status, SocialStatus::Success);
    EXPECT_EQ(namesOf(page.entries),
              (std::vector<std::string>{"1:ada=500", "2:bob=300", "3:cy=300"}));
    ASSERT_TRUE(page.player);
    EXPECT_EQ(page.player->rank, 3);
    EXPECT_EQ(page.player->userId, cy.service->userId());

    // Answers keep the order of the request, and an unknown id keeps its place with an empty name.
    auto [s2, names] = cy.names({bob.service->userId(), "unknown", cy.service->userId()});
    ASSERT_EQ(s2, SocialStatus::Success);
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[0].displayName, "bob");
    EXPECT_EQ(names[1].userId, "unknown");
    EXPECT_EQ(names[1].displayName, "");
    EXPECT_EQ(names[2].displayName, "cy");
}

TEST_F(Leaderboard, APlayerCentredPageHoldsThePlayerInTheMiddleWhereItCan) {
    std::vector<SocialTestDevice*> p;
    for (int i = 0; i < 9; ++i) {
        p.push_back(&player("p" + std::to_string(i)));
        EXPECT_EQ(p.back()->report("b", 1000 - i * 10), SocialStatus::Success);  // p0 ranks 1st
    }
    struct Case {
        int who;
        int maxResults;
        int firstRank;
        int count;
    };
    // Player p4 has rank 5, so three results run from 4 to 6. At the edges the page shifts instead
    // of shrinking: p0 gets 1 to 3, p8 gets 7 to 9, and p7 at rank 8 gets 6 to 9. A limit of 20
    // returns all nine.
    for (const Case& c : {Case{4, 3, 4, 3}, Case{0, 3, 1, 3}, Case{8, 3, 7, 3}, Case{7, 4, 6, 4},
                          Case{4, 20, 1, 9}}) {
        SCOPED_TRACE("player p" + std::to_string(c.who) + " max " + std::to_string(c.maxResults));
        ScoreQuery q;
        q.start = ScoreQuery::Start::PlayerCentered;
        q.maxResults = c.maxResults;
        auto [status, page] = p[c.who]->scores("b", q);
        ASSERT_EQ(status, SocialStatus::Success);
        // Fatal, because front() on an empty page would be undefined.
        ASSERT_EQ(page.entries.size(), static_cast<std::size_t>(c.count));
        EXPECT_EQ(page.entries.front().rank, c.firstRank);
        EXPECT_EQ(page.player->rank, c.who + 1);
    }
    // No start is set, so the page begins at rank 1 although the last player asks. The total still
    // counts all nine players, not the two returned.
    ScoreQuery top;
    top.maxResults = 2;
    auto [status, page] = p[8]->scores("b", top);
    EXPECT_EQ(namesOf(page.entries), (std::vector<std::string>{"1:p0=1000", "2:p1=990"}));
    EXPECT_EQ(page.total, 9);
}

TEST_F(Leaderboard, TimeSpansKeepTheBestOfTheLastDayAndWeek) {
    SocialTestDevice& ada = player("ada");
    SocialTestDevice& bob = player("bob");
    EXPECT_EQ(ada.report("b", 900), SocialStatus::Success);
    clock->nowMs += 3 * 24 * kHour;
    EXPECT_EQ(ada.report("b", 400), SocialStatus::Success);
    EXPECT_EQ(bob.report("b", 500), SocialStatus::Success);
    clock->nowMs += 5 * 24 * kHour;
    EXPECT_EQ(ada.report("b", 100), SocialStatus::Success);

    struct Case {
        ScoreQuery::TimeSpan span;
        std::vector<std::string> board;
    };
    // By now the 900 is eight days old, the 400 and 500 are five days old and the 100 is new. The
    // week therefore loses ada's 900 and falls back to her 400, and the day holds only her 100.
    for (const Case& c : {Case{ScoreQuery::TimeSpan::AllTime, {"1:ada=900", "2:bob=500"}},
                          Case{ScoreQuery::TimeSpan::Week, {"1:bob=500", "2:ada=400"}},
                          Case{ScoreQuery::TimeSpan::Day, {"1:ada=100"}}}) {
        ScoreQuery q;
        q.timeSpan = c.span;
        auto [status, page] = bob.scores("b", q);
        ASSERT_EQ(status, SocialStatus::Success);
        EXPECT_EQ(namesOf(page.entries), c.board);
    }
    ScoreQuery day;
    day.timeSpan = ScoreQuery::TimeSpan::Day;
    EXPECT_FALSE(bob.scores("b", day).second.player) << "no score of bob's in the last day";
}

TEST_F(Leaderboard, TheSocialCollectionHoldsThePlayerAlone) {
    SocialTestDevice& ada = player("ada");
    SocialTestDevice& bob = player("bob");
    EXPECT_EQ(ada.report("b", 10), SocialStatus::Success);
    EXPECT_EQ(bob.report("b", 20), SocialStatus::Success);
    ScoreQuery q;
    // Ranks are counted within the collection: ada is first here although bob's 20 beats her 10.
    q.collection = ScoreQuery::Collection::Social;
    EXPECT_EQ(namesOf(ada.scores("b", q).second.entries), (std::vector<std::string>{"1:ada=10"}));
}

TEST_F(Leaderboard, BadQueriesAreRefused) {
    SocialTestDevice& ada = player("ada");
    EXPECT_EQ(ada.report("../board", 1), SocialStatus::BadArgument);
    ScoreQuery q;
    // Counts out of range are refused rather than clamped to the nearest allowed one.
    for (int bad : {0, -1, ScoreQuery::kMaxResults + 1}) {
        q.maxResults = bad;
        EXPECT_EQ(ada.scores("b", q).first, SocialStatus::BadArgument) << bad;
    }
    // Seen from ada's data folder, "../board" would have pointed here.
    EXPECT_FALSE(std::filesystem::exists(tmp / "board"));
}

TEST(ScoreHistory, KeepsOnlyWhatSomeSpanNeeds) {
    using engine::ScoreRow;
    const std::int64_t now = 100 * 24 * kHour;
    const std::int64_t day = 24 * kHour;
    struct Case {
        const char* what;
        std::vector<ScoreRow> in;
        std::vector<ScoreRow> kept;
    };
    // A row is a score and its time. In the first case the 20 is both higher and newer, so every
    // span that reaches the 10 reaches the 20 too. In the fourth, the 40 and 30 are older than a
    // week and below the 50, so no span can pick them, while the 5 is still the best of the last
    // day and week.
    const Case cases[] = {
        {"a later higher score hides an earlier lower one",
         {{10, now - 3 * day}, {20, now - 2 * day}},
         {{20, now - 2 * day}}},
        {"a later lower score stays for the shorter spans",
         {{20, now - 3 * day}, {10, now - 2 * day}},
         {{20, now - 3 * day}, {10, now - 2 * day}}},
        {"an equal later score stays, the first one decides the tie",
         {{20, now - 3 * day}, {20, now - 2 * day}},
         {{20, now - 3 * day}, {20, now - 2 * day}}},
        {"beyond a week only the all-time best stays",
         {{50, now - 30 * day}, {40, now - 20 * day}, {30, now - 10 * day}, {5, now}},
         {{50, now - 30 * day}, {5, now}}},
        {"duplicates go", {{7, now}, {7, now}}, {{7, now}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(engine::ScoreHistory::prune(c.in, now), c.kept);
    }
}

}  // namespace
