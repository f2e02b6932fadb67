#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "ProgressionFixture.h"
#include "engine/platform/Localization.h"
#include "tests/support/ScopedService.h"
#include "tests/support/TestLanguages.h"

using namespace Halvo;
using progression_test::ProgressionFixture;

namespace {

using Refusal = Reward::BuyRefusal;

class RewardTest : public ProgressionFixture {};

// One purchase that must be refused: the player's level and stars, the reward tried, whether rank
// 1 is already owned, and the reason expected.
struct RefusalCase {
    const char* name;
    int level;
    int stars;
    int id;
    int rank;
    bool ownFirstRank;
    Refusal expected;
};

// Each row breaks one condition and meets the others. Rank 1 of 1101 costs 5, so 4 stars are one
// short; rank 2 is still hidden at level 10 but on sale at 11, as the purchase test below shows.
const RefusalCase kRefusals[] = {
    {"TooFewStars", 50, 4, 1101, 1, false, Refusal::NotEnoughMoney},
    {"SecondRankBeforeTheFirst", 50, 100, 1101, 2, false, Refusal::PreviousRankNotOwned},
    {"BoughtTwice", 50, 100, 1101, 1, true, Refusal::AlreadyBought},
    {"NotRevealedYet", 10, 100, 1101, 2, true, Refusal::NotRevealed},
};

class RewardRefusals : public RewardTest, public ::testing::WithParamInterface<RefusalCase> {};

}  // namespace

TEST_P(RewardRefusals, ChargeNothingAndChangeNothing) {
    const RefusalCase& c = GetParam();
    setLevel(c.level);
    setBalance(c.stars);
    if (c.ownFirstRank) {
        // Sets the field directly rather than buying, so the preparation spends no stars and sends
        // no event that the checks below would count.
        reward(c.id, 1).bought = true;
    }
    Reward& r = reward(c.id, c.rank);
    // In the row that buys twice the reward is owned from the start, so the test compares with
    // this value and not with false.
    const bool ownedBefore = r.bought;
    EXPECT_EQ(r.CanBuy(), c.expected);
    EXPECT_FALSE(r.Buy());
    // The confirmed step must refuse on its own, because conditions have to hold at the moment of
    // charging and not just when Buy was called.
    EXPECT_FALSE(r.BuyConfirmed());
    EXPECT_EQ(r.bought, ownedBefore);
    EXPECT_EQ(balance(), c.stars);
    EXPECT_EQ(analytics.count("RewardBuy"), 0);
    EXPECT_EQ(analytics.count("iapMoneyDown"), 0);
}

INSTANTIATE_TEST_SUITE_P(Reward, RewardRefusals, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RewardTest, AConfirmedPurchaseChargesOnceAndAnnouncesItself) {
    TestLanguages languages(engine, "en");
    setLevel(11);
    setBalance(30);
    int boughtEvents = 0;
    const auto sub = Reward::OnRewardBought.add([&] { ++boughtEvents; });
    Reward& control = reward(1101);
    saves.clear();

    ASSERT_TRUE(control.BuyConfirmed());
    EXPECT_TRUE(control.bought);
    EXPECT_TRUE(control.Active());
    EXPECT_EQ(balance(), 25);
    EXPECT_EQ(boughtEvents, 1);
    EXPECT_NE(saves.requests(), 0u);
    ASSERT_EQ(analytics.count("RewardBuy"), 1);
    const auto& buy = analytics.events.front();
    EXPECT_EQ(buy.name, "RewardBuy");
    ASSERT_EQ(buy.params.size(), 3u);
    EXPECT_EQ(buy.params[0].first, "id");
    EXPECT_EQ(std::get<int>(buy.params[0].second), 1101);
    EXPECT_EQ(std::get<int>(buy.params[1].second), 1);
    EXPECT_EQ(std::get<int>(buy.params[2].second), 5);
    ASSERT_FALSE(MessageAlert::queue().empty());
    EXPECT_EQ(MessageAlert::queue().back().message, "UNLOCKED: " + control.textRevealed);

    // The next rank is now for sale; the bought one is not, and nothing more was charged.
    EXPECT_EQ(reward(1101, 2).CanBuy(), Refusal::None);
    EXPECT_FALSE(control.BuyConfirmed());
    EXPECT_EQ(balance(), 25);
    Reward::OnRewardBought.remove(sub);
}

TEST_F(RewardTest, AFreeRewardIsTakenAtOnceWithoutAnalytics) {
    setLevel(13);
    setBalance(0);
    // At price 0 a balance of 0 is enough, and Buy finishes the purchase itself with no separate
    // confirmed call.
    EXPECT_TRUE(reward(111).Buy());
    EXPECT_TRUE(reward(111).bought);
    EXPECT_EQ(balance(), 0);
    EXPECT_EQ(analytics.count("RewardBuy"), 0);
    EXPECT_EQ(analytics.count("iapMoneyDown"), 0);
}

TEST_F(RewardTest, ListingTakesTheRevealedFreeRewardsRankByRank) {
    setLevel(23);
    // A rank needs the one before it, so for a single call to take both ranks of 111 it has to
    // reach rank 1 first. The call takes only free rewards; paid ones stay unowned even when
    // revealed.
    Reward::TakeFreeRewards();
    EXPECT_TRUE(reward(111, 1).bought);
    EXPECT_TRUE(reward(111, 2).bought);
    EXPECT_FALSE(reward(111, 3).bought);  // level 33
    EXPECT_TRUE(reward(10003).bought);    // Basic Arcade, free at 3
    EXPECT_TRUE(reward(10002).bought);    // Classic Arcade, free at 10
    EXPECT_FALSE(reward(10011).bought);   // Classic costs 20
    EXPECT_FALSE(reward(1101).bought);    // paid
    EXPECT_EQ(analytics.count("RewardBuy"), 0);
}

TEST_F(RewardTest, ActiveRanksAdjustTheMatchParametersAndSwitchingOffRemovesTheirChange) {
    setLevel(50);
    reward(101, 1).setAsBought();
    reward(101, 2).setAsBought();
    for (int rank = 1; rank <= 3; ++rank)
        reward(1101, rank).setAsBought();
    modeServices.runAllActiveRewards();
    EXPECT_FLOAT_EQ(Parameters::Common().ComboMaxValue, 6);
    // Each owned rank multiplies the angle by 1.1, so three ranks give 240 * 1.331 = 319.44.
    EXPECT_NEAR(Parameters::I().MaxMoveAngle, 240 * 1.331f, 1e-3f);

    reward(101, 2).Active(false);
    reward(1101, 3).Active(false);
    // Starts again from the defaults so that only ranks still active contribute: two factors of
    // 1.1 give 240 * 1.21 = 290.4, and the combo limit drops from 6 to the 4 of rank 1 alone.
    Parameters::ResetToDefault();
    Reward::runAllActives();
    EXPECT_FLOAT_EQ(Parameters::Common().ComboMaxValue, 4);
    EXPECT_NEAR(Parameters::I().MaxMoveAngle, 240 * 1.21f, 1e-3f);

    reward(101, 1).Active(false);
    Parameters::ResetToDefault();
    Reward::runAllActives();
    EXPECT_FLOAT_EQ(Parameters::Common().ComboMaxValue, 0);
}

TEST_F(RewardTest, EffectsOfTheOtherSeries) {
    // Without a rank the helper means rank 1. Series 1005 and 1116 also receive rank 2 below, so
    // their expected values are those with both ranks in effect.
    for (int id : {1041, 1004, 1002, 1103, 1105, 1110, 1116, 1107, 1108, 1109})
        reward(id).setAsBought();
    reward(1005, 1).setAsBought();
    reward(1005, 2).setAsBought();
    reward(1116, 2).setAsBought();
    // Applied once to the defaults restored by SetUp, so the values below are the defaults plus
    // these effects.
    Reward::runAllActives();
    const Parameters& p = Parameters::I();
    EXPECT_FLOAT_EQ(p.bubbleWithValueZeroProbabilty, 0.15f);
    EXPECT_TRUE(p.keepRandomSeedOnGivenStage);
    EXPECT_TRUE(p.ResetFailingBubblesOnLifeLost);
    EXPECT_EQ(p.numberOfPopPoint, 3);
    EXPECT_FLOAT_EQ(p.colorConsecutiveMatchMultiplier, 1.5f);
    EXPECT_EQ(p.BubbleInDangerScoreBonus, 1);
    EXPECT_EQ(p.initialSpeedAsBpm, 30);
    EXPECT_FLOAT_EQ(p.xpBonusAsMultiplier, 0.05f);
    EXPECT_EQ(p.SpeedReductionOnLifeLost, 10);
    EXPECT_EQ(p.ScoreReductionOnLifeLost, 15);
    EXPECT_FLOAT_EQ(p.playZoneAreaSize, 0.88f);
    EXPECT_EQ(p.PreviewBubblesQuantity, 1);
    EXPECT_TRUE(p.isSlowMotionOnMatchActive);
    EXPECT_FLOAT_EQ(p.SlowMotionTriggerProbability, 0.2f);
}

TEST_F(RewardTest, AlwaysActiveRewardsStayOnAndModeUnlocksEnableTheirMode) {
    Reward& stats1 = reward(111);
    stats1.setAsBought();
    // Switching off has no effect on an always active reward, as the next check shows.
    stats1.Active(false);
    EXPECT_TRUE(stats1.Active());

    Gamemode* arcade = Gamemode::getByGameModeAndDifficulty(GameModesEnum::BasicSA);
    ASSERT_NE(arcade, nullptr);
    EXPECT_FALSE(arcade->isEnabled);
    Reward& unlock = reward(10003);
    EXPECT_EQ(unlock.rewardType, RewardType::Gamemode);
    EXPECT_EQ(unlock.nameOfSpriteResourceInUi, "reward_newmode");
    unlock.setAsBought();
    // Owning the unlock is followed by a run of all active rewards, and it is after this run that
    // the mode is checked to be enabled.
    Reward::runAllActives();
    EXPECT_TRUE(arcade->isEnabled);
    EXPECT_TRUE(stats.Stat_BubblesMatchedAtOnce->showToPlayer);
}

TEST_F(RewardTest, NewRewardsAreAnnouncedOnceWithTheirRank) {
    setLevel(12);
    std::size_t revealed = 0;
    // The expected number is counted from the catalogue, so new rewards at level 12 or below do
    // not break the test.
    for (const Reward* r : Reward::thisSet())
        revealed += r->revealAtLevel <= 12 ? 1 : 0;
    Reward::CheckForNewRewards();
    ASSERT_EQ(ConfirmBox::informationQueue().size(), revealed);
    EXPECT_TRUE(Reward::showNewRewardAlert);
    bool sawSecondRank = false;
    // Searches the whole queue, because the order of the messages is not part of the rule. Rank 2
    // carries its number after the name.
    for (const auto& m : ConfirmBox::informationQueue())
        sawSecondRank |= m.title == reward(101, 2).textRevealed + " 2";
    EXPECT_TRUE(sawSecondRank);
    // A second check at the same level must find nothing new, so the queue keeps its length.
    Reward::CheckForNewRewards();
    EXPECT_EQ(ConfirmBox::informationQueue().size(), revealed);
}

TEST_F(RewardTest, SaveRoundTripAndEntriesOfAnotherVersion) {
    reward(101).setAsBought();
    reward(1101).setAsBought();
    reward(1101).Active(false);
    reward(10003).shownAsNew = true;
    nlohmann::json j = Reward::getSave();
    // Two entries without a counterpart in the catalogue: an unknown id, and an unknown rank of a
    // known id. Loading must skip both without creating rewards and still restore the rest.
    j["objectList"].push_back({{"id", 4242}, {"rank", 1}, {"bought", true}, {"active", true}});
    j["objectList"].push_back({{"id", 101}, {"rank", 9}, {"bought", true}, {"active", true}});

    // Wipes the state set above, so whatever is found after loading came from the record.
    Reward::Reset();
    EXPECT_FALSE(reward(101).bought);
    Reward::Load(j.get<Reward::Save>());
    EXPECT_TRUE(reward(101).Active());
    EXPECT_TRUE(reward(1101).bought);
    EXPECT_FALSE(reward(1101).Active());
    EXPECT_TRUE(reward(10003).shownAsNew);
    EXPECT_EQ(Reward::getByIdAndRank(4242, 1), nullptr);
    EXPECT_EQ(nlohmann::json(Reward::getSave())["objectList"].size(), Reward::thisSet().size());
}

TEST_F(RewardTest, AnotherAccountsSaveClearsOwnershipFirst) {
    reward(101).setAsBought();
    Reward::Save other;
    other.objectList.push_back({1101, 1, true, true, true});
    // With false as the second argument, ownership is cleared before the record is applied. Reward
    // 101 is not in it and so ends up unowned.
    Reward::Load(other, false);
    EXPECT_FALSE(reward(101).bought);
    EXPECT_TRUE(reward(1101).bought);
}

TEST_F(RewardTest, NoSaveRecordBeforeTheFirstLoad) {
    // Takes back the flag set by SetUp; getSave must then throw rather than return a record of a
    // state that was never loaded.
    saves.loaded = false;
    EXPECT_THROW(Reward::getSave(), std::runtime_error);
}

TEST_F(RewardTest, ADuplicatePairIsRefusedWithItsName) {
    try {
        // The constructor itself checks the pair against the existing set and throws, so the twin
        // never comes into being. FAIL is reached only if it did not throw.
        Reward twin(101, 1, RewardType::Ui, "", "twin", "", [](int) {});
        FAIL() << "a second reward 101-1 was made";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Reward (id,rank) (101,1) must be unique | twin");
    }
}
