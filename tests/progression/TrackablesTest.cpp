#include "game/progression/Trackables.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <tuple>

#include "engine/core/Log.h"

using namespace Halvo;

namespace {

class TrackablesTest : public ::testing::Test {
protected:
    void SetUp() override { TrackableFloat::ignoreMode = false; }
    // The log tests further down use no fixture and feed statistics directly. Their inputs would
    // be refused if a frozen flag were left behind.
    void TearDown() override { TrackableFloat::ignoreMode = false; }
    // The catalogue is not built here, because some tests call the handlers before it exists or
    // pass their own text function to InitTrackables.
    Trackables stats;
};

// One expected row of the catalogue; shown is compared with showToPlayer and time with isTime.
struct Entry {
    int id;
    TrackableFloatTypeEnum kind;
    bool shown;
    bool time;
};

}  // namespace

TEST_F(TrackablesTest, CatalogueHasItsIdsKindsAndFlagsInOrder) {
    using K = TrackableFloatTypeEnum;
    // Row i is compared with registry entry i, so the order of the rows is part of the check. A
    // new statistic needs its row at the place where it is registered.
    const Entry expected[] = {
        {1, K::Cumulative, false, false},   {2, K::MaxValue, false, false},
        {3, K::Cumulative, false, false},   {4, K::Cumulative, true, true},
        {5, K::Cumulative, false, false},   {6, K::Cumulative, false, false},
        {7, K::Cumulative, false, false},   {8, K::Cumulative, false, false},
        {9, K::Cumulative, false, false},   {10, K::Cumulative, false, false},
        {11, K::Cumulative, true, false},   {12, K::MaxValue, true, false},
        {101, K::MaxValue, false, false},   {102, K::Cumulative, false, false},
        {103, K::Cumulative, false, false}, {104, K::MaxValue, false, false},
        {105, K::MaxValue, true, false},    {106, K::Cumulative, false, true},
        {107, K::Cumulative, false, true},  {108, K::Cumulative, false, false},
        {109, K::MaxValue, true, false},    {110, K::Cumulative, false, false},
        {111, K::MaxValue, false, false},   {112, K::Cumulative, true, false},
        {113, K::MaxValue, true, false},
    };
    stats.InitTrackables();
    const auto& all = TrackableFloat::thisSet();
    // Stops the test on a mismatch, because the loop uses the registry's size to index the table
    // and could run past its end.
    ASSERT_EQ(all.size(), std::size(expected));
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Adds the expected id to any failure message in this pass of the loop.
        SCOPED_TRACE(expected[i].id);
        EXPECT_EQ(all[i]->Id(), expected[i].id);
        EXPECT_EQ(all[i]->FloatType(), expected[i].kind);
        EXPECT_EQ(all[i]->showToPlayer, expected[i].shown);
        EXPECT_EQ(all[i]->isTime, expected[i].time);
        EXPECT_FALSE(all[i]->debugMode);
    }
}

TEST_F(TrackablesTest, FieldsPointAtTheStatisticsOfTheirIds) {
    stats.InitTrackables();
    // Built after InitTrackables, since the pairs copy the pointers as they are now. The base
    // class pointer lets cumulative and maximum statistics share one table.
    const std::pair<TrackableFloat*, int> fields[] = {
        {stats.Stat_DistinctDayWhereGameLaunchedCount, 1},
        {stats.Stat_ConsecutiveDayWhereGameLaunchedMax, 2},
        {stats.Stat_Score, 3},
        {stats.Stat_GameplayTime, 4},
        {stats.Stat_GamesOverCount, 5},
        {stats.Stat_DailyObjectiveCompleted, 6},
        {stats.Stat_LivesLost, 7},
        {stats.Stat_XpLevelUp, 8},
        {stats.Stat_RewardBought, 9},
        {stats.Stat_StagesCompleted, 10},
        {stats.Stat_Chains, 11},
        {stats.Stat_ChainLevel, 12},
        {stats.Stat_BubblesMatchedAtOnce, 101},
        {stats.Stat_BubbleMatchedAnyColor, 102},
        {stats.Stat_MatchingCount, 103},
        {stats.Stat_AverageScorePerMatchInAGame, 104},
        {stats.Stat_Bpm, 105},
        {stats.Stat_RotateTimeCw, 106},
        {stats.Stat_RotateTimeCcw, 107},
        {stats.Stat_RotateSwitchCount, 108},
        {stats.Stat_ElementsOnBoardAtOnce, 109},
        {stats.Stat_MatchingScoreCount, 110},
        {stats.Stat_MatchingScoreMax, 111},
        {stats.Stat_ElementsPlayed, 112},
        {stats.Stat_SameColorConsecutiveMatches, 113},
    };
    // A null field whose id is also unregistered would pass the comparison in the loop, as both
    // sides are null. Two such fields collapse into one entry here, which brings the count below
    // 25.
    std::set<TrackableFloat*> distinct;
    for (const auto& [field, id] : fields) {
        EXPECT_EQ(field, TrackableFloat::getById(id)) << id;
        distinct.insert(field);
    }
    EXPECT_EQ(distinct.size(), 25u);
}

TEST_F(TrackablesTest, DescriptionsComeFromTermsAndAreWrittenAgainInAnotherLanguage) {
    stats.InitTrackables([](const std::string& key) { return "<" + key + ">"; });
    EXPECT_EQ(stats.Stat_Score->description, "<stats/Stat_Score>");
    EXPECT_EQ(stats.Stat_SameColorConsecutiveMatches->description,
              "<stats/Stat_SameColorConsecutiveMatches>");
    // The two texts that were fixed in English have term keys too.
    EXPECT_EQ(stats.Stat_RewardBought->description, "<stats/Stat_RewardBought>");
    EXPECT_EQ(stats.Stat_StagesCompleted->description, "<stats/Stat_StagesCompleted>");
    stats.Stat_Score->Overall(42);
    const float score = stats.Stat_Score->Overall();
    Trackables::RelabelTrackables([](const std::string& key) { return "[" + key + "]"; });
    for (TrackableFloat* stat : TrackableFloat::thisSet())
        EXPECT_EQ(stat->description.front(), '[') << stat->description;
    EXPECT_EQ(stats.Stat_Score->Overall(), score);
}

TEST_F(TrackablesTest, AverageScoreStartsAtOneHundredth) {
    stats.InitTrackables();
    // This statistic is a maximum, so 0.01 stays in all three accumulators until a larger input
    // arrives.
    EXPECT_FLOAT_EQ(stats.Stat_AverageScorePerMatchInAGame->Overall(), 0.01f);
    EXPECT_FLOAT_EQ(stats.Stat_AverageScorePerMatchInAGame->Today(), 0.01f);
    EXPECT_FLOAT_EQ(stats.Stat_AverageScorePerMatchInAGame->CurrentGame(), 0.01f);
}

TEST_F(TrackablesTest, SecondCatalogueFailsWithoutDisturbingTheFirst) {
    stats.InitTrackables();
    TrackableFloatCumulative* score = stats.Stat_Score;
    Trackables other;
    // Id 1 is first in the catalogue and already taken, so the call fails at once: the first field
    // of other stays null and the registry keeps its 25 entries.
    EXPECT_THROW(other.InitTrackables(), std::runtime_error);
    EXPECT_EQ(other.Stat_DistinctDayWhereGameLaunchedCount, nullptr);
    EXPECT_EQ(TrackableFloat::thisSet().size(), 25u);
    EXPECT_EQ(TrackableFloat::getById(3), score);
    // A repeated call on the same object fails too instead of rebuilding, and the fields keep
    // pointing at the live statistics.
    EXPECT_THROW(stats.InitTrackables(), std::runtime_error);
    EXPECT_EQ(stats.Stat_Score, score);
}

TEST_F(TrackablesTest, FreezeFollowsTheLevelThreshold) {
    stats.InitTrackables();
    // The threshold lies between 2 and 3, so both sides of it are covered, along with the lowest
    // level and one far above.
    const std::tuple<int, bool> cases[] = {{1, true}, {2, true}, {3, false}, {10, false}};
    for (const auto& [level, frozen] : cases) {
        // The init capture copies the number, so the stored function does not depend on the loop's
        // binding.
        stats.currentLevel = [level = level] { return level; };
        stats.CheckIfTrackableFloatShouldBeActive();
        EXPECT_EQ(TrackableFloat::ignoreMode, frozen) << "level " << level;
        stats.CheckIfTrackableFloatShouldBeActive(99);  // the argument changes nothing
        EXPECT_EQ(TrackableFloat::ignoreMode, frozen) << "level " << level;
    }
    stats.currentLevel = nullptr;  // a player without experience yet is level 1
    stats.CheckIfTrackableFloatShouldBeActive();
    EXPECT_TRUE(TrackableFloat::ignoreMode);
}

TEST_F(TrackablesTest, FrozenStatisticsIgnoreTheHandlers) {
    stats.InitTrackables();
    stats.CheckIfTrackableFloatShouldBeActive();  // level 1: frozen
    stats.GameLaunchCountAdd(3000);
    stats.RewardBoughtAdd();
    // The catalogue exists here, so the zeros come from the freeze and not from null fields.
    EXPECT_FLOAT_EQ(stats.Stat_DistinctDayWhereGameLaunchedCount->Overall(), 0);
    EXPECT_FLOAT_EQ(stats.Stat_RewardBought->Overall(), 0);
}

TEST_F(TrackablesTest, HandlersFeedTheirStatistics) {
    stats.InitTrackables();
    DaySource days;
    days.consecutiveDayCount = 4;
    // The object holds a pointer to this local, which must stay alive for as long as handlers that
    // use it are called.
    stats.daySource = &days;
    stats.GameLaunchCountAdd(3000);
    stats.GameLaunchCountAdd(3001);
    stats.RefreshConsecutiveDayMax(3001);
    // The run of days has dropped from 4 to 1. The statistic is a maximum, so it stays at 4.
    days.consecutiveDayCount = 1;
    stats.RefreshConsecutiveDayMax(3003);
    stats.XpLevelUpdAdd(4);
    stats.RewardBoughtAdd();
    stats.RewardBoughtAdd();
    EXPECT_FLOAT_EQ(stats.Stat_DistinctDayWhereGameLaunchedCount->Overall(), 2);
    EXPECT_FLOAT_EQ(stats.Stat_ConsecutiveDayWhereGameLaunchedMax->Overall(), 4);
    // The handler counts level-ups: reaching level 4 adds 1, not 4.
    EXPECT_FLOAT_EQ(stats.Stat_XpLevelUp->Overall(), 1);
    EXPECT_FLOAT_EQ(stats.Stat_RewardBought->Overall(), 2);
}

TEST_F(TrackablesTest, HandlersBeforeTheCatalogueDoNothing) {
    EXPECT_NO_THROW(stats.GameLaunchCountAdd(1));
    EXPECT_NO_THROW(stats.RefreshConsecutiveDayMax(1));
    EXPECT_NO_THROW(stats.XpLevelUpdAdd(1));
    EXPECT_NO_THROW(stats.RewardBoughtAdd());
    // The handlers do not create the catalogue on demand.
    EXPECT_TRUE(TrackableFloat::thisSet().empty());
}

TEST_F(TrackablesTest, CatalogueGoesAwayWithItsOwner) {
    {
        // The inner scope destroys this object before the checks. Its ids are then free, so the
        // fixture's own object can claim the same ones.
        Trackables temporary;
        temporary.InitTrackables();
        EXPECT_EQ(TrackableFloat::thisSet().size(), 25u);
    }
    EXPECT_TRUE(TrackableFloat::thisSet().empty());
    EXPECT_NO_THROW(stats.InitTrackables());
}

TEST(TrackableFloatLog, LineNamesKindValuesAndHistoryEnds) {
    TrackableFloatMax best(12, "Chain");
    best.Input(2.5f);
    // A maximum is labelled with Best and a cumulative statistic with Total. With no history, both
    // ends print as 0.
    EXPECT_EQ(best.LogLine(">"),
              ">#12 | <i>Chain</i> | overallBest: <color=navy>2.5</color>, todayBest: "
              "<color=green>2.5</color>, currentGameBest: <color=orange>2.5</color>, overTime "
              "(size:0) first:0: <color=red>0</color>, last:0: <color=red>0</color>");
    TrackableFloatCumulative sum(3, "Score");
    sum.SetTrackOverTime(5);
    sum.Add(4);
    sum.Add(3);
    const std::string line = sum.LogLine();
    EXPECT_NE(line.find("overallTotal: <color=navy>7</color>"), std::string::npos) << line;
    // The history holds the single increments, 4 and then 3, while the overall total is 7.
    EXPECT_NE(line.find("(size:2) first:0: <color=red>4</color>, last:0: <color=red>3</color>"),
              std::string::npos)
        << line;
}

TEST(TrackableFloatLog, DebugModeLogsBeforeAndAfterEachInput) {
    TrackableFloatCumulative sum(3, "Score");
    std::vector<std::string> lines;
    // The log switch is global, so its state is kept here and put back at the end for the tests
    // that follow.
    const bool wasOn = engine::Log::enabled();
    engine::Log::setEnabled(true);
    engine::Log::setSink(
        [&](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
    // SetDebug returns the statistic, so calls can be chained; a second call leaves debug mode on.
    sum.SetDebug().SetDebug(true);
    sum.Add(2);
    sum.Add(0);  // refused: only the line before
    // The sink refers to the local vector and must be removed before that goes out of scope.
    engine::Log::setSink({});
    engine::Log::setEnabled(wasOn);
    // Add(2) logs two lines, with totals 0 and 2, and the refused Add(0) logs one. The test stops
    // here on a mismatch because the lines are indexed below.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("overallTotal: <color=navy>0</color>"), std::string::npos);
    EXPECT_NE(lines[1].find("overallTotal: <color=navy>2</color>"), std::string::npos);
}

TEST(DaySource, DayNumbersCountWholeUtcDaysFrom2016) {
    using namespace std::chrono;
    const sys_days jan1 = year{2016} / January / 1;
    EXPECT_EQ(DaySource::dayNumberOf(jan1), 0);
    EXPECT_EQ(DaySource::dayNumberOf(jan1 + hours{23} + minutes{59}), 0);
    // One second before day 0 is already day -1: the division rounds down, where cutting off the
    // fraction would give 0.
    EXPECT_EQ(DaySource::dayNumberOf(jan1 - seconds{1}), -1);
    EXPECT_EQ(DaySource::dayNumberOf(sys_days{year{2017} / January / 1}), 366);  // leap year
    DaySource days;
    days.setNowDayNumber(3000);
    EXPECT_EQ(days.getNowDayNumber(), 3000);
    // An empty value removes the fixed day and goes back to the real clock.
    days.setNowDayNumber(std::nullopt);
    EXPECT_GT(days.getNowDayNumber(), 3000);  // the machine's clock is well past 2024
}
