/*
 * Covers the daily draw of one total and two challenges from fixed pools, their payment, and their
 * saving. DailyReset picks the entries from the day number and switches their objectives on; the
 * statistics then complete them, which pays into the balance and, after the third, adds a bonus.
 * The active lists point into the pools, so state left in an entry would reappear when it is drawn
 * again. Several tests therefore redraw or load over an earlier day and check that nothing old
 * remains or pays.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ProgressionFixture.h"

using namespace Halvo;
using progression_test::ProgressionFixture;

namespace {

using Type = DailyObjectiveType;
using Alert = MessageAlert::AlertType;

class DailyObjectiveTest : public ProgressionFixture {
protected:
    // Keeps the order of the active list, so the comparisons also fix which challenge comes first.
    std::vector<int> activeIndexes(Type type) {
        std::vector<int> out;
        for (const DailyObjective* d : DailyObjective::ActiveList(type))
            out.push_back(d->index);
        return out;
    }
    // at() throws when fewer objectives are active than a test expects, instead of reading past
    // the end.
    DailyObjective& active(Type type, std::size_t n = 0) {
        return *DailyObjective::ActiveList(type).at(n);
    }
    DailyObjective& pool(Type type, int index) {
        return *DailyObjective::PoolList(type).at(static_cast<std::size_t>(index));
    }
    void scoreToday(int points) { stats.Stat_Score->UpdateWith(points); }
};

// For day 2000 the total is 2000 mod 5 = 0 and the challenges are 4000 mod 7 = 3 and 4001 mod 7 =
// 4. Day -1 needs remainders that are not negative: -1 mod 5 is 4, and -2 and -1 mod 7 are 5 and
// 6, where the C++ operator % would give negative numbers.
struct DrawCase {
    int day;
    int cumulative;
    std::vector<int> challenges;
};

// By hand: cumulative entry D mod 5, challenges 2D mod 7 and 2D + 1 mod 7.
const DrawCase kDraws[] = {
    {0, 0, {0, 1}},    {3, 3, {6, 0}},    {7, 2, {0, 1}},
    {2000, 0, {3, 4}}, {2001, 1, {5, 6}}, {-1, 4, {5, 6}},
};

class DailyDraws : public DailyObjectiveTest, public ::testing::WithParamInterface<DrawCase> {};

}  // namespace

TEST_P(DailyDraws, TheDayNumberPicksTheSameThreeEveryTime) {
    const DrawCase& c = GetParam();
    DailyObjective::DailyReset(c.day);
    EXPECT_EQ(activeIndexes(Type::Cumulative), std::vector<int>{c.cumulative});
    EXPECT_EQ(activeIndexes(Type::Challenge), c.challenges);
    // Compares addresses: the active objective is the pool's own object and not a copy.
    EXPECT_EQ(&active(Type::Cumulative), &pool(Type::Cumulative, c.cumulative));
    EXPECT_TRUE(active(Type::Challenge, 1).objective->IsActive());

    // Drawing another day in between shows that the choice depends on the day number and not on
    // what was drawn before.
    DailyObjective::DailyReset(c.day + 1);
    DailyObjective::DailyReset(c.day);
    EXPECT_EQ(activeIndexes(Type::Challenge), c.challenges);
    EXPECT_EQ(DailyObjective::DrawnIndexes(Type::Challenge, c.day), c.challenges);
}

INSTANTIATE_TEST_SUITE_P(DailyObjective, DailyDraws, ::testing::ValuesIn(kDraws));

TEST_F(DailyObjectiveTest, PoolsHoldFiveTotalsAndSevenChallengesWithTheirModes) {
    ASSERT_EQ(DailyObjective::PoolList(Type::Cumulative).size(), 5u);
    ASSERT_EQ(DailyObjective::PoolList(Type::Challenge).size(), 7u);
    // Without a filter the mode list still names eight modes; with one it names just those where
    // the challenge counts, such as six for challenge 2.
    EXPECT_FALSE(pool(Type::Challenge, 0).haveGamemodeFilter);
    EXPECT_EQ(pool(Type::Challenge, 0).activeInGamemodes.size(), 8u);
    EXPECT_EQ(pool(Type::Challenge, 1).activeInGamemodes,
              std::vector<GameModesEnum>{GameModesEnum::BasicSA});
    EXPECT_TRUE(pool(Type::Challenge, 2).haveGamemodeFilter);
    EXPECT_EQ(pool(Type::Challenge, 2).activeInGamemodes.size(), 6u);
    EXPECT_FALSE(pool(Type::Challenge, 2).CountsIn(GameModesEnum::HoldStage));
    EXPECT_FALSE(pool(Type::Challenge, 5).CountsIn(GameModesEnum::StormSA));
}

TEST_F(DailyObjectiveTest, AllThreeDonePayEachAndThenTheBonusOnce) {
    DailyObjective::DailyReset(2000);  // totals: score 1000; challenges: chain 4, 30 quiet elements
    play(GameModesEnum::BasicStage);
    // Starting from zero makes the balances below the sums paid in this test.
    setBalance(0);
    MessageAlert::queue().clear();
    for (int i = 0; i < 30; ++i)
        stats.Stat_ElementsPlayed->Add(1);
    EXPECT_EQ(balance(), 1);
    stats.Stat_ChainLevel->Input(4);
    EXPECT_EQ(balance(), 2);
    scoreToday(1000);
    // Two challenges at 1 each, the total at 3, and the bonus of 5 that comes with the third
    // completion, 10 together.
    EXPECT_EQ(balance(), 2 + 3 + 5);
    EXPECT_TRUE(DailyObjective::globalCompleted);
    // Three objectives and the bonus give four alerts and four payments, but the statistic below
    // counts the objectives alone.
    EXPECT_EQ(alerts(Alert::DailyObjective), 4u);
    EXPECT_FLOAT_EQ(stats.Stat_DailyObjectiveCompleted->Overall(), 3);
    EXPECT_EQ(analytics.count("iapMoneyUp"), 4);

    // Going beyond goals already met pays neither them nor the bonus again.
    scoreToday(3000);
    stats.Stat_ChainLevel->Input(6);
    EXPECT_EQ(balance(), 10);
}

TEST_F(DailyObjectiveTest, AChallengeOutsideItsModesPaysNothingAndStartsOver) {
    DailyObjective::DailyReset(0);  // challenge 1: above 90 BPM for 20 s, Basic Arcade only
    DailyObjective& bpm = pool(Type::Challenge, 1);
    setBalance(0);
    play(GameModesEnum::BasicStage);
    engine.tick(1);
    stats.Stat_Bpm->Input(95);
    // The level has now been held for longer than the 20 seconds, so the mode is what stops the
    // payment.
    engine.tick(20.5);
    stats.Stat_Bpm->Input(95);
    EXPECT_FALSE(bpm.completed);
    EXPECT_EQ(balance(), 0);
    // The objective still listens, so the challenge can yet be done in the right mode.
    EXPECT_TRUE(bpm.objective->IsActive());

    play(GameModesEnum::BasicSA);
    // Long enough by itself to fill the 20 seconds again after the change of mode.
    engine.tick(21);
    stats.Stat_Bpm->Input(95);
    EXPECT_TRUE(bpm.completed);
    EXPECT_EQ(balance(), 1);
}

TEST_F(DailyObjectiveTest, AfterTheDayChangesYesterdaysObjectivesNoLongerPay) {
    DailyObjective::DailyReset(2000);
    // Remains valid after the next draw, because it refers to an entry of the pool.
    DailyObjective& yesterday = active(Type::Cumulative);
    play(GameModesEnum::BasicStage);
    DailyObjective::DailyReset(2001);
    setBalance(0);
    // Would have completed the total of day 2000, but day 2001 draws entry 1 and has switched
    // entry 0 off.
    scoreToday(1000);
    EXPECT_FALSE(yesterday.completed);
    EXPECT_FALSE(yesterday.objective->IsActive());
    EXPECT_EQ(balance(), 0);
}

TEST_F(DailyObjectiveTest, AnObjectiveDrawnAgainFiveDaysLaterStartsUncompleted) {
    DailyObjective::DailyReset(2000);
    play(GameModesEnum::BasicStage);
    scoreToday(1000);
    ASSERT_TRUE(active(Type::Cumulative).completed);
    // Takes the day's score back to zero first, so that the redrawn goal does not begin with its
    // 1000 points already there.
    stats.Stat_Score->Today(0);
    // 2005 mod 5 is 0 again, so this is the same pool entry, and the draw has to clear its
    // completed mark.
    DailyObjective::DailyReset(2005);
    EXPECT_FALSE(active(Type::Cumulative).completed);
    EXPECT_TRUE(active(Type::Cumulative).objective->IsActive());
    EXPECT_FALSE(DailyObjective::globalCompleted);
}

TEST_F(DailyObjectiveTest, SaveRoundTripRestoresTheDayWithOneDone) {
    DailyObjective::DailyReset(2000);
    play(GameModesEnum::BasicStage);
    scoreToday(1000);
    const nlohmann::json j = *DailyObjective::getSave();
    // Type 0 is the total and type 1 a challenge; the numbers are pool indexes, in the order of
    // the draw.
    EXPECT_EQ(j, nlohmann::json::parse(R"({"globalCompleted":false,"objectList":[
        {"index":0,"completed":true,"type":0},{"index":3,"completed":false,"type":1},
        {"index":4,"completed":false,"type":1}]})"));

    // Puts other entries in place, total 1 and challenges 5 and 6, so that the load has something
    // to replace and switch off.
    DailyObjective::DailyReset(2001);
    DailyObjective::Load(j.get<DailyObjective::Save>());
    EXPECT_EQ(activeIndexes(Type::Challenge), (std::vector<int>{3, 4}));
    EXPECT_TRUE(active(Type::Cumulative).completed);
    // A completed entry is restored switched off, so it cannot pay a second time, while the open
    // challenges listen again.
    EXPECT_FALSE(active(Type::Cumulative).objective->IsActive());
    EXPECT_TRUE(active(Type::Challenge, 0).objective->IsActive());
    EXPECT_FALSE(pool(Type::Challenge, 5).objective->IsActive());
}

TEST_F(DailyObjectiveTest, ASaveFromElsewhereLoadsWhatFitsAndNeverPaysTwice) {
    // One total and one challenge remain. Total 2 fills the single place for totals, so total 0 is
    // dropped. 99 and -1 lie outside the pool of seven, type 7 does not exist, and the second
    // entry for challenge 6 is a repeat.
    const auto save = nlohmann::json::parse(R"({"globalCompleted":false,"objectList":[
        {"index":2,"completed":true,"type":0},{"index":0,"completed":false,"type":0},
        {"index":99,"completed":false,"type":1},{"index":-1,"completed":false,"type":1},
        {"index":6,"completed":false,"type":7},{"index":6,"completed":false,"type":1},
        {"index":6,"completed":false,"type":1}]})")
                          .get<DailyObjective::Save>();
    DailyObjective::Load(save);
    EXPECT_EQ(activeIndexes(Type::Cumulative), std::vector<int>{2});
    EXPECT_EQ(activeIndexes(Type::Challenge), std::vector<int>{6});
    setBalance(0);
    play(GameModesEnum::BasicStage);
    for (int i = 0; i < 60; ++i)
        stats.Stat_MatchingCount->Add(1);  // the completed total of the save
    EXPECT_EQ(balance(), 0);
}

TEST_F(DailyObjectiveTest, NothingToSaveBeforeTheFirstLoad) {
    saves.loaded = false;
    // Gives an empty optional, so the caller can tell that there is nothing to write.
    EXPECT_FALSE(DailyObjective::getSave().has_value());
}

TEST_F(DailyObjectiveTest, TodayComesFromThePluggedDaySource) {
    DailyObjective::dayNumberSource = [] { return 2000; };
    EXPECT_EQ(DailyObjective::Today(), 2000);
    // Without a source the day comes from the real date. Clearing it also keeps the fixed day from
    // reaching later tests.
    DailyObjective::dayNumberSource = nullptr;
    EXPECT_GT(DailyObjective::Today(), 3000);  // a day after 2024
}
