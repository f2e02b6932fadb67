/*
 * Follows an achievement from a change of statistics to its unlock and what comes of it: an alert,
 * a save request, new totals and a report to a social service. The tests feed the fixture's
 * statistics, whose changes drive the objective inside the achievement. A fake reporter stores the
 * reports so that a test can accept or refuse them later. The save tests load records over the
 * current state and check which unlocks survive and which effects stay away.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <stdexcept>

#include "ProgressionFixture.h"
#include "game/persistence/GameConfig.h"
#include "game/progression/IAchievementReporter.h"

using namespace Halvo;
using progression_test::ProgressionFixture;

namespace {

using Alert = MessageAlert::AlertType;

/// A social service whose answers the test gives.
class FakeReporter : public IAchievementReporter {
public:
    // Keeps the callback along with the values, so a test decides when the service answers and
    // whether it says yes.
    struct Report {
        std::string id;
        double percent;
        std::function<void(bool)> done;
    };
    bool ready = true;
    std::vector<Report> reports;
    bool canReport() const override { return ready; }
    // Leaves done uncalled; until the test calls it the report counts as unanswered.
    void report(const std::string& id, double percent, std::function<void(bool)> done) override {
        reports.push_back({id, percent, std::move(done)});
    }
};

class AchievementTest : public ProgressionFixture {
protected:
    // The configuration is registered before the fixture's own set-up, so the identifiers are in
    // place for whatever that builds. Three pairs are listed; the other achievements go without an
    // identifier.
    void SetUp() override {
        config.achievementIds = {
            {"2_1", "social-2-1"}, {"2_2", "social-2-2"}, {"4_1", "social-4-1"}};
        engine.setService<GameConfig>(&config);
        ProgressionFixture::SetUp();
        engine.setService<IAchievementReporter>(&reporter);
    }
    // Clears the service after the fixture is done, because config is a member of this test and
    // dies with it.
    void TearDown() override {
        ProgressionFixture::TearDown();
        engine.setService<GameConfig>(nullptr);
    }
    // Adds one at a time, so that goals along the way are met by separate changes: 10 unlock 2-1
    // but not 2-2, and 25 unlock both.
    void dailyDone(int n) {
        for (int i = 0; i < n; ++i)
            stats.Stat_DailyObjectiveCompleted->Add(1);
    }

    GameConfig config;
    FakeReporter reporter;
};

}  // namespace

TEST_F(AchievementTest, TheCatalogueIsWorthFiveHundredPointsAndStartsAtNothing) {
    ASSERT_EQ(Achievement::thisSet().size(), 21u);
    const auto& s = Achievement::Stats();
    EXPECT_EQ(s.quantityMax, 21);
    EXPECT_EQ(s.pointsMax, 500);
    EXPECT_EQ(s.quantityCurrent, 0);
    EXPECT_EQ(s.pointsCurrent, 0);
    EXPECT_FLOAT_EQ(s.pointsCompletionFactor, 0);
    EXPECT_EQ(achievement(2, 1).googlePlayAchievement, "social-2-1");
    // 4-3 is not among the configured identifiers, so its own stays empty.
    EXPECT_EQ(achievement(4, 3).googlePlayAchievement, "");
}

TEST_F(AchievementTest, CompletionUnlocksAlertsSavesScoresAndReports) {
    int changes = 0;
    const auto sub = Achievement::OnAchievementChanged.add([&] { ++changes; });
    // Drops earlier requests, so the count below belongs to this unlock.
    saves.clear();
    dailyDone(10);
    Achievement& a = achievement(2, 1);
    EXPECT_TRUE(a.IsUnlocked());
    // A completed objective switches itself off and stops following its statistic.
    EXPECT_FALSE(a.objective->IsActive());
    EXPECT_FALSE(achievement(2, 2).IsUnlocked());
    ASSERT_EQ(alerts(Alert::Achievement), 1u);
    EXPECT_EQ(MessageAlert::queue().back().message, a.objective->description);
    EXPECT_EQ(saves.requests(), 1u);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Achievement::Stats().pointsCurrent, 5);
    EXPECT_EQ(Achievement::Stats().quantityCurrent, 1);
    ASSERT_EQ(reporter.reports.size(), 1u);
    EXPECT_EQ(reporter.reports[0].id, "social-2-1");
    EXPECT_DOUBLE_EQ(reporter.reports[0].percent, 100.0);

    a.Complete();  // once unlocked, nothing more
    EXPECT_EQ(alerts(Alert::Achievement), 1u);
    EXPECT_EQ(saves.requests(), 1u);
    // The event outlives this test while the handler refers to the local changes, so the handler
    // has to go before the function returns.
    Achievement::OnAchievementChanged.remove(sub);
}

TEST_F(AchievementTest, OnlyAnAcceptedReportIsRememberedAndTheNextSignInRetries) {
    reporter.ready = false;
    dailyDone(25);
    // The unlocks happen without the service; just the reports are held back.
    EXPECT_TRUE(reporter.reports.empty());

    reporter.ready = true;
    Achievement::SyncWithSocialService();
    ASSERT_EQ(reporter.reports.size(), 2u);  // 2-1 and 2-2 have identifiers
    // A refusal leaves 2-1 marked as not synchronised, while 2-2 is settled. The next
    // synchronisation therefore sends one report more, for 2-1, which makes three in total.
    reporter.reports[0].done(false);
    reporter.reports[1].done(true);
    EXPECT_FALSE(achievement(2, 1).isUnlockStateSyncWithGooglePlayGames);
    EXPECT_TRUE(achievement(2, 2).isUnlockStateSyncWithGooglePlayGames);

    Achievement::SyncWithSocialService();
    ASSERT_EQ(reporter.reports.size(), 3u);
    EXPECT_EQ(reporter.reports[2].id, "social-2-1");
}

TEST_F(AchievementTest, AGameFeatCountsWithinOneGame) {
    for (int i = 0; i < 40; ++i)
        stats.Stat_BubbleMatchedAnyColor->Add(1);
    // The first 40 are forgotten here. Another 40 make 80 overall but 40 in this game, which is
    // too few; the 10 after that bring this game to 50 and unlock it.
    TrackableFloat::ResetAllCurrentGame();
    Objective::ResetAllTriggersOnCurrentGame();
    for (int i = 0; i < 40; ++i)
        stats.Stat_BubbleMatchedAnyColor->Add(1);
    EXPECT_FALSE(achievement(101, 1).IsUnlocked());
    for (int i = 0; i < 10; ++i)
        stats.Stat_BubbleMatchedAnyColor->Add(1);
    EXPECT_TRUE(achievement(101, 1).IsUnlocked());
}

TEST_F(AchievementTest, ADuplicatePairIsRefusedByName) {
    try {
        Achievement::Create(2, 1, 5, Objective::Create());
        FAIL() << "a second achievement 2-1 was made";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Achievement (id,rank) (2,1) must be unique");
    }
    // The refused achievement has left nothing behind in the set.
    EXPECT_EQ(Achievement::thisSet().size(), 21u);
}

TEST_F(AchievementTest, SaveRoundTripAndEntriesOfAnotherVersion) {
    dailyDone(10);
    // Accepting the report is what turns gpgSync to true in the saved entry.
    reporter.reports[0].done(true);
    nlohmann::json j = Achievement::getSave();
    EXPECT_EQ(j["objectList"].size(), 21u);
    EXPECT_EQ(j["objectList"][1],
              nlohmann::json::parse(R"({"id":2,"rank":1,"unlocked":true,"gpgSync":true})"));
    // Two entries match nothing in the catalogue, an unknown id 77 and an unknown rank 9 of id 2;
    // both are skipped. The third, 5-1, exists and is unlocked by the load.
    j["objectList"].push_back({{"id", 77}, {"rank", 1}, {"unlocked", true}, {"gpgSync", true}});
    j["objectList"].push_back({{"id", 2}, {"rank", 9}, {"unlocked", true}, {"gpgSync", true}});
    j["objectList"].push_back({{"id", 5}, {"rank", 1}, {"unlocked", true}, {"gpgSync", false}});

    Achievement::Load(j.get<Achievement::Save>());
    EXPECT_TRUE(achievement(2, 1).IsUnlocked());
    EXPECT_TRUE(achievement(5, 1).IsUnlocked());
    EXPECT_FALSE(achievement(5, 1).objective->IsActive());
    EXPECT_EQ(Achievement::getByIdAndRank(2, 9), nullptr);
    // 5 points for 2-1 and 15 for 5-1; the skipped entries add nothing.
    EXPECT_EQ(Achievement::Stats().pointsCurrent, 5 + 15);
}

TEST_F(AchievementTest, ASavedLockNeverRelocksAndALoadedUnlockIsQuiet) {
    dailyDone(10);
    MessageAlert::queue().clear();
    saves.clear();
    reporter.reports.clear();
    Achievement::Save save;
    // Here the save calls 2-1 locked although it is unlocked in memory, and 4-1 unlocked although
    // it is not. The load merges the two, so both end up unlocked.
    save.objectList = {{2, 1, false, false}, {4, 1, true, false}};
    Achievement::Load(save);
    EXPECT_TRUE(achievement(2, 1).IsUnlocked());
    EXPECT_TRUE(achievement(4, 1).IsUnlocked());
    EXPECT_TRUE(MessageAlert::queue().empty());
    EXPECT_EQ(saves.requests(), 0u);
    EXPECT_TRUE(reporter.reports.empty());
    Achievement::SyncWithSocialService();  // the next sign-in reports the loaded unlock
    // 2-1 is sent again because its first report was cleared above without an answer; 4-1 follows
    // as the newly loaded unlock.
    ASSERT_EQ(reporter.reports.size(), 2u);
    EXPECT_EQ(reporter.reports[1].id, "social-4-1");

    stats.Stat_GameplayTime->Add(700);  // a loaded unlock does not complete again
    EXPECT_TRUE(MessageAlert::queue().empty());
}

TEST_F(AchievementTest, AnotherAccountsSaveRelocksFirst) {
    dailyDone(10);
    Achievement::Save other;
    other.objectList = {{4, 1, true, true}};
    // With false as second argument the load replaces instead of merging: 2-1 is missing from the
    // save, so it is locked again and its objective listens once more.
    Achievement::Load(other, false);
    EXPECT_FALSE(achievement(2, 1).IsUnlocked());
    EXPECT_TRUE(achievement(2, 1).objective->IsActive());
    EXPECT_TRUE(achievement(4, 1).IsUnlocked());
    EXPECT_TRUE(achievement(4, 1).isUnlockStateSyncWithGooglePlayGames);
}

TEST_F(AchievementTest, NoSaveRecordBeforeTheFirstLoad) {
    // Until a load has taken place, asking for a record throws rather than yielding one that could
    // overwrite real progress.
    saves.loaded = false;
    EXPECT_THROW(Achievement::getSave(), std::runtime_error);
}
