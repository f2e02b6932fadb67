#include <gtest/gtest.h>

#include <variant>

#include "ModesFixture.h"

using namespace Halvo;
using modes_test::CatalogueFixture;

namespace {

class GamemodePlayTest : public CatalogueFixture {
protected:
    // Looks only at the latest event, so at least one must have been recorded. An unknown name
    // marks the test as failed and returns an empty value instead of stopping.
    const AnalyticsValue& param(const std::string& name) {
        const auto& params = services.analytics.back().params;
        for (const auto& [k, v] : params) {
            if (k == name)
                return v;
        }
        ADD_FAILURE() << "no parameter " << name;
        // Static because the function returns a reference, which must outlive the call.
        static const AnalyticsValue none;
        return none;
    }
};

}  // namespace

TEST_F(GamemodePlayTest, FreeModeSetsUpItsNextStageAndLoadsTheMatch) {
    Gamemode& basic = mode(GameModesEnum::BasicStage);
    // Winning stage 1 makes stage 2 the next one, which tells its goal of 44 from the 42 of stage
    // 1.
    basic.StageResult(true);
    Parameters::I().initialSpeedAsBpm = 999;  // left over from somewhere: must be reset
    basic.Play();
    EXPECT_EQ(Gamemode::currentMode, &basic);
    EXPECT_EQ(Gamemode::lastPlayed, GameModesEnum::BasicStage);
    EXPECT_EQ(Parameters::Common().goalScore.value(), 44);  // stage 2
    EXPECT_EQ(services.rewardRuns, 1);
    EXPECT_EQ(services.loadedScenes, std::vector<std::string>{"gameplay"});
    ASSERT_EQ(services.analytics.size(), 1u);
    EXPECT_EQ(services.analytics[0].eventName, "gameModeStart");
    EXPECT_EQ(std::get<std::string>(param("gameMode")), "BasicStage");
    EXPECT_EQ(std::get<int>(param("stage")), 1);
    EXPECT_EQ(std::get<int>(param("consecutiveLoss")), 0);
    EXPECT_FALSE(std::get<bool>(param("googlePlayIsActive")));
}

TEST_F(GamemodePlayTest, RewardsRunAfterTheSettingsUnlessTheModeIgnoresThem) {
    // The reward's change survives only if it runs after the settings; in the other order the
    // reset would wipe it out.
    services.onRunAllActiveRewards = [] { Parameters::I().PreviewBubblesQuantity = 2; };
    mode(GameModesEnum::BasicSA).Play();
    EXPECT_EQ(Parameters::I().PreviewBubblesQuantity, 2);
    mode(GameModesEnum::Benchmark).Play();
    EXPECT_EQ(Parameters::I().PreviewBubblesQuantity, 0);
    // Still 1 after two plays: the benchmark ran no rewards, which is also why its preview count
    // stays 0.
    EXPECT_EQ(services.rewardRuns, 1);
    EXPECT_EQ(services.benchmarkModes, std::vector<bool>{true});
}

TEST_F(GamemodePlayTest, PaidModeAsksFirstAndStartsOnlyOnAcceptance) {
    Gamemode& storm = mode(GameModesEnum::StormSA);
    storm.Play();
    ASSERT_EQ(services.spendQueries.size(), 1u);
    EXPECT_EQ(services.spendQueries[0].cost, 1);
    EXPECT_TRUE(services.loadedScenes.empty());
    // Stands for the player accepting. Only now is the spend recorded and the scene loaded.
    services.spendQueries[0].onSuccess();
    ASSERT_EQ(services.spends.size(), 1u);
    EXPECT_EQ(services.spends[0].source, "paidGameMode");
    EXPECT_EQ(services.loadedScenes.size(), 1u);
}

TEST_F(GamemodePlayTest, PayPromptNamesPriceAndMode) {
    // Derives from the recording services so that the queries are still stored, and replaces only
    // the text template.
    struct PromptServices : RecordingGamemodeServices {
        std::string term(const std::string&) override { return "Pay {cost} for {modename}?"; }
    } prompting;
    // From here on the calls land in prompting, so the checks must read its lists and not those of
    // services.
    engine.setService<GamemodeServices>(&prompting);
    mode(GameModesEnum::HoldSA, 1).Play();
    ASSERT_EQ(prompting.spendQueries.size(), 1u);
    EXPECT_EQ(prompting.spendQueries[0].prompt, "Pay yellow:1 for Hold Arcade?");
}

TEST_F(GamemodePlayTest, LostStageLastTimeRunsTheConsecutiveLossOffer) {
    Gamemode& basic = mode(GameModesEnum::BasicStage);
    basic.StageResult(true);
    // Sets both conditions for the offer: the last result was a loss, and 95 % reaches the
    // threshold of 90 %.
    basic.StageResult(false, 95);
    basic.Play();
    // 95 % of the best: the head start of 20 % is offered for 1 unit.
    ASSERT_EQ(services.spendQueries.size(), 1u);
    EXPECT_EQ(services.spendQueries[0].cost, 1);
    EXPECT_TRUE(services.loadedScenes.empty());
    services.spendQueries[0].onSuccess();
    EXPECT_FLOAT_EQ(Parameters::I().highscoreStageFractionToKeepAtStart, 0.2f);
    EXPECT_EQ(services.loadedScenes.size(), 1u);
}

TEST_F(GamemodePlayTest, ConsecutiveLossOfferStartsPlainOnRefusalOrLowProgress) {
    Gamemode& basic = mode(GameModesEnum::BasicStage);
    basic.StageResult(false, 95);
    basic.Play();
    ASSERT_EQ(services.spendQueries.size(), 1u);
    services.spendQueries[0].onFail();
    // Refusing costs nothing and gives no head start, but the match still starts.
    EXPECT_EQ(Parameters::I().highscoreStageFractionToKeepAtStart, 0.0f);
    EXPECT_TRUE(services.spends.empty());
    EXPECT_EQ(services.loadedScenes.size(), 1u);

    Gamemode& storm = mode(GameModesEnum::StormStage);
    storm.StageResult(false, 50);
    storm.Play();
    // The count is still the 1 from the first half; only the number of loaded scenes grows.
    EXPECT_EQ(services.spendQueries.size(), 1u);  // below 90 %: no offer
    EXPECT_EQ(services.loadedScenes.size(), 2u);
}

TEST_F(GamemodePlayTest, HeadStartPromptNamesPriceBonusAndBest) {
    struct PromptServices : RecordingGamemodeServices {
        std::string term(const std::string& key) override {
            // The placeholders take the price, the bonus points and a label in that order; any
            // other key gives "Best", which fills the last one.
            return key == "general_ui/Stage Bonus On Start" ? "{0}: +{1} ({2})" : "Best";
        }
    } prompting;
    Gamemode& basic = mode(GameModesEnum::BasicStage);
    basic.StageResult(false, 95);
    engine.setService<GamemodeServices>(&prompting);
    basic.Play();
    // Stage 1 has a goal of 42: ceiling(42 × 0.2 × 0.95) = 8 points.
    ASSERT_EQ(prompting.spendQueries.size(), 1u);
    EXPECT_EQ(prompting.spendQueries[0].prompt, "yellow:1: +8 (Best)");
}

// In the game a mode never falls back on a recorder: without registered services it stops
// with an error. Only the test programs set a stand-in.
TEST(GamemodeServicesLookup, WithoutRegisteredServicesOrAStandInTheLookupIsAnError) {
    engine::Engine bare;
    RecordingGamemodeServices registered;
    GamemodeServices* programs = GamemodeServices::standInWhenNoneRegistered(nullptr);
    EXPECT_THROW(GamemodeServices::current(), std::logic_error);
    bare.setService<GamemodeServices>(&registered);
    EXPECT_EQ(&GamemodeServices::current(), &registered);
    bare.setService<GamemodeServices>(nullptr);
    RecordingGamemodeServices standIn;
    GamemodeServices::standInWhenNoneRegistered(&standIn);
    EXPECT_EQ(&GamemodeServices::current(), &standIn);
    GamemodeServices::standInWhenNoneRegistered(programs);
}
