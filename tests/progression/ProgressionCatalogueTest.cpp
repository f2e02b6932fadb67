#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "ProgressionFixture.h"
#include "game/progression/ProgressionJson.h"
#include "game/shell/GameManager.h"
#include "tests/support/TestGame.h"

using namespace Halvo;
using progression_test::ProgressionFixture;

namespace {

class ProgressionCatalogueTest : public ProgressionFixture {};

}  // namespace

TEST_F(ProgressionCatalogueTest, ModeUnlocksComeFirstThenTheFourteenSeries) {
    const auto& all = Reward::thisSet();
    // Seven mode unlocks plus 45 ranks spread over the series; the loops below split the list at
    // that boundary by position.
    ASSERT_EQ(all.size(), 7u + 45u);
    const std::vector<int> unlocks = {10003, 10011, 10002, 10012, 11008, 10013, 10005};
    for (std::size_t i = 0; i < unlocks.size(); ++i) {
        EXPECT_EQ(all[i]->id, unlocks[i]);
        EXPECT_TRUE(all[i]->IsAlwaysActive());
    }
    EXPECT_EQ(reward(10013).IapMoneyCost, 60);
    EXPECT_EQ(reward(10013).revealAtLevel, 35);
    std::vector<int> seriesOrder;
    for (std::size_t i = unlocks.size(); i < all.size(); ++i) {
        // The ranks of a series share one id, so an id is added only when it differs from the one
        // before. A series split into two parts would appear twice and fail the comparison.
        if (seriesOrder.empty() || seriesOrder.back() != all[i]->id)
            seriesOrder.push_back(all[i]->id);
    }
    EXPECT_EQ(seriesOrder, (std::vector<int>{101, 1041, 1004, 111, 1002, 1005, 1101, 1103, 1105,
                                             1110, 1116, 1107, 1108, 1109}));
    EXPECT_EQ(reward(101, 5).revealAtLevel, 42);
    EXPECT_EQ(reward(1107, 5).IapMoneyCost, 50);
    EXPECT_EQ(reward(1109, 3).nameOfSpriteResourceInUi, "reward_1109_3");
}

TEST_F(ProgressionCatalogueTest, HelpTextsAreFormattedWithStyledArguments) {
    const std::map<std::string, std::string> texts = {
        {"rewards/reward_Control_help", "turns {0} faster"},
        {"rewards/reward_SlowMotion_title", "Master of {0}"},
        {"keyword/slowMotion", "slow motion"},
        {"rewards/reward_ComboJauge_2_help", "{0}: {1} to {2}"},
        {"keyword/bonusJauge", "meter"},
        {"rewards/reward_ComboJauge_title", "Meter"},
        {"format/SignedPercent", "{0}{1}%"},
    };
    InitRewards([&](const std::string& key) {
        auto it = texts.find(key);
        return it == texts.end() ? key : it->second;
    });
    EXPECT_EQ(reward(1101, 2).textHelp, "turns <color=#44bb44ff><b>+20%</b></color> faster");
    EXPECT_EQ(reward(1109).textRevealed, "Master of slow motion");
    EXPECT_EQ(reward(101, 3).textHelp, "<color=#ffffffff><b>meter</b></color>: 6 to 7");
    EXPECT_EQ(reward(101, 3).textRevealed, "Meter");
}

TEST_F(ProgressionCatalogueTest, ALanguageChangeWritesEveryTextAgainAndKeepsWhatIsOwned) {
    InitRewards([](const std::string& key) { return "en:" + key; });
    InitObjectives(stats, [](const std::string& key) { return "en:" + key; });
    reward(1101, 1).setAsBought();
    const auto other = [](const std::string& key) { return "fr:" + key; };
    RelabelRewards(other);
    RelabelObjectives(other);
    for (Reward* r : Reward::thisSet()) {
        if (r->rewardType == RewardType::Gamemode)
            continue;  // written by its mode, through the modes' own terms
        EXPECT_EQ(r->textHidden.rfind("fr:", 0), 0u) << r->textHidden;
        EXPECT_NE(r->textHelp.find("fr:"), std::string::npos) << r->textHelp;
        EXPECT_EQ(r->textHelp.find("en:"), std::string::npos) << r->textHelp;
    }
    for (Achievement* a : Achievement::thisSet())
        EXPECT_EQ(a->objective->description.rfind("fr:achievements/", 0), 0u)
            << a->objective->description;
    for (DailyObjectiveType type : DailyObjective::typeList)
        for (DailyObjective* d : DailyObjective::PoolList(type))
            EXPECT_EQ(d->objective->description.rfind("fr:dailyobjectives/", 0), 0u);
    EXPECT_TRUE(reward(1101, 1).bought);
}

TEST_F(ProgressionCatalogueTest, ListingsCarryTheWholeCatalogueAndThePlayersState) {
    // Owning this one reward must show up twice below: in the first reward row and in the mode it
    // unlocks, row 3 of the mode list.
    reward(10003).setAsBought();
    const auto achievements = achievementsJson();
    ASSERT_EQ(achievements["achievements"].size(), 21u);
    EXPECT_EQ(achievements["pointsMax"], 500);
    EXPECT_EQ(achievements["achievements"][20]["id"], 103);
    EXPECT_EQ(achievements["achievements"][20]["triggers"][0]["timeFrame"], 15);
    EXPECT_EQ(achievements["achievements"][0]["unlocked"], false);

    const auto rewards = rewardsJson();
    ASSERT_EQ(rewards["rewards"].size(), 52u);
    EXPECT_EQ(rewards["rewards"][0]["bought"], true);
    EXPECT_EQ(rewards["rewards"][0]["active"], true);

    const auto modesList = modesJson();
    ASSERT_EQ(modesList.size(), 10u);
    EXPECT_EQ(modesList[3]["gameMode"], "BasicSA");
    EXPECT_EQ(modesList[3]["unlockReward"]["id"], 10003);
    EXPECT_EQ(modesList[3]["unlocked"], true);
    EXPECT_EQ(modesList[2]["unlocked"], true);  // Basic is open from the start
    EXPECT_EQ(modesList[4]["unlocked"], false);

    const auto day = dailyJson(2000);
    ASSERT_EQ(day["objectives"].size(), 3u);
    EXPECT_EQ(day["objectives"][0]["type"], "Cumulative");
    // Indexes 0, 3 and 4 are what day 2000 draws; they hold for that day number, not for the list
    // in general.
    EXPECT_EQ(day["objectives"][0]["index"], 0);
    EXPECT_EQ(day["objectives"][1]["index"], 3);
    EXPECT_EQ(day["objectives"][2]["index"], 4);
    EXPECT_EQ(day["objectives"][2]["modes"].size(), 6u);
}

TEST(ProgressionRoot, EveryRootBuildsItsOwnRewardsAndObjectivesAfterItsModes) {
    RootGamemodeServices services;
    for (int run = 0; run < 2; ++run) {
        engine::Engine engine;
        engine.setService<GamemodeServices>(&services);
        TestGame game(engine);
        EXPECT_EQ(Reward::thisSet().size(), 52u);
        EXPECT_EQ(Achievement::thisSet().size(), 21u);
        EXPECT_EQ(DailyObjective::PoolList(DailyObjectiveType::Challenge).size(), 7u);
        // The new root's statistics drive the new objectives.
        TrackableFloat::ignoreMode = false;
        GameManager::instance->Stat_DailyObjectiveCompleted->Add(10);
        EXPECT_TRUE(Achievement::getByIdAndRank(2, 1)->IsUnlocked());
    }
    ClearObjectives();
    ClearRewards();
    MessageAlert::queue().clear();
}

TEST_F(ProgressionCatalogueTest, ASecondUnlockWithTheSamePairIsRefusedAndTheModeStaysAsItWas) {
    // Drops the unlocks that SetUp's modes registered; otherwise the first LockUntilLevel below
    // would already be a duplicate.
    ClearRewards();
    Gamemode* arcade = Gamemode::getByGameModeAndDifficulty(GameModesEnum::BasicSA);
    ASSERT_NE(arcade, nullptr);
    arcade->LockUntilLevel(3);
    // Zeroed by hand as a marker: if the refused call stored its level 7 before throwing, the
    // check after it would see it.
    arcade->levelLock = 0;
    EXPECT_THROW(arcade->LockUntilLevel(7, 9), std::runtime_error);
    EXPECT_EQ(arcade->levelLock, 0);
    InitRewards();
    // The accepted unlock, level 3, survives the refused one and is the only mode unlock in the
    // rebuilt set, hence 1 + 45 instead of 7 + 45.
    EXPECT_EQ(reward(10003).revealAtLevel, 3);
    EXPECT_EQ(Reward::thisSet().size(), 1u + 45u);
}
