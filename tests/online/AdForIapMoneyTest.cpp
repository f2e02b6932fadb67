#include "game/currency/AdForIapMoney.h"

#include <gtest/gtest.h>

#include "engine/platform/RewardedAds.h"
#include "engine/scene/Engine.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/currency/AdvertisementScreen.h"
#include "game/currency/IapMoney.h"
#include "game/persistence/GameConfig.h"
#include "game/persistence/SaveManager.h"
#include "game/services/GameServices.h"
#include "tests/support/ForgottenRun.h"
#include "tests/support/OnlineUi.h"

using namespace Halvo;
using engine::AdShowResult;

namespace {

class AdOffer : public ::testing::Test {
protected:
    ForgottenRun forgotten;  // class-wide state: forgotten before the test and after it
    void SetUp() override {
        SaveManager::hasLoadedOnce = true;
        config.adsGameId = "halvo-ads-test";
        config.rewardedPlacement = "rewardedVideo";
        e.setService<GameConfig>(&config);
        services.registerIn(e);
    }
    void TearDown() override {
        services.unregisterFrom(e);
        e.setService<engine::RewardedAds>(nullptr);
        e.setService<GameConfig>(nullptr);
    }
    // An offer with its button, gauge and reward text, started by one frame.
    AdForIapMoney* makeOffer(bool displayIfTargetReached = true) {
        engine::GameObject* o = e.createObject("Offer");
        auto* offer = o->addComponent<AdForIapMoney>();
        offer->displayIfTargetReached = displayIfTargetReached;
        offer->watchButton = e.createObject("AdWatch", o);
        offer->advancementDisplay = e.createObject("AdGauge", o);
        offer->advancementDisplay->setActive(false);
        offer->advancementGauge = offer->advancementDisplay->addComponent<engine::UiImage>();
        offer->advancementGauge->fillAmount = 0;
        offer->RewardValueText = o->addComponent<engine::UiText>();
        e.tick(1.0f / 60);
        return offer;
    }

    GameConfig config;
    engine::Engine e;
    GameServices services = GameServices::Recording();
};

TEST_F(AdOffer, FillFailureAndSkipDecideTheOfferAndThePayOut) {
    struct Case {
        bool fill;
        AdShowResult result;
        bool offered;
        int paid;
    };
    for (Case c :
         {Case{true, AdShowResult::Finished, true, 3}, Case{true, AdShowResult::Failed, true, 0},
          Case{true, AdShowResult::Skipped, true, 0},
          Case{false, AdShowResult::Finished, false, 0}}) {
        IapMoney::ResetForNewRun();
        engine::LocalRewardedAds ads({c.fill, c.result, "rewardedVideo"});
        e.setService<engine::RewardedAds>(&ads);
        // Set before the offer is made, since its first frame already decides between button and
        // gauge. Three is enough to reach the target.
        AdForIapMoney::IapMoneyToRewardAcquired(3);
        AdForIapMoney* offer = makeOffer();
        const auto label =
            engine::adShowResultName(c.result) + std::string(c.fill ? "" : " no fill");
        EXPECT_TRUE(ads.isInitialized()) << label;
        EXPECT_EQ(offer->watchButton->activeSelf(), c.offered) << label;
        EXPECT_EQ(offer->RewardValueText->text, "+3") << label;
        const int before = IapMoney::Instance().Value();
        // Called directly, so it also runs when the button is hidden. Without a fill it must then
        // show nothing and pay nothing.
        offer->buttonClicked();
        EXPECT_EQ(ads.shown(), c.offered ? 1 : 0) << label;
        EXPECT_EQ(IapMoney::Instance().Value() - before, c.paid) << label;
        // Counts advertisements, not money: a pay-out of 3 raises it by 1.
        EXPECT_EQ(IapMoney::Instance().wonFromAdWatchTotal, c.paid > 0 ? 1 : 0) << label;
        // A pay-out uses up the pending reward. After a failure or a skip all 3 remain, so the
        // player can try again.
        EXPECT_EQ(AdForIapMoney::IapMoneyToRewardAcquired(), c.paid > 0 ? 0 : 3) << label;
        // A paid advertisement takes the offer away; anything else leaves the button.
        EXPECT_EQ(offer->watchButton->activeSelf(), c.offered && c.paid == 0) << label;
        // The offer is removed and a frame passes, so it does not live on into the next case,
        // which has a new service.
        e.destroy(&offer->gameObject());
        e.tick(1.0f / 60);
    }
}

TEST_F(AdOffer, ShortProgressFillsTheGaugeInsteadOfOfferingTheButton) {
    engine::LocalRewardedAds ads;
    e.setService<engine::RewardedAds>(&ads);
    AdForIapMoney::IapMoneyToRewardAcquired(2);
    AdForIapMoney* offer = makeOffer();
    EXPECT_FALSE(offer->watchButton->activeSelf());
    EXPECT_TRUE(offer->advancementDisplay->activeSelf());
    for (int i = 0; i < 200; ++i)
        e.tick(1.0f / 60);
    // Two of the three needed fill the gauge to 0.6667. The 200 frames, about 3.3 seconds, give it
    // time to get there.
    EXPECT_NEAR(offer->advancementGauge->fillAmount, 2.0f / 3.0f, 1e-4);
    EXPECT_FALSE(offer->watchButton->activeSelf());
}

TEST_F(AdOffer, WithoutTheTargetRuleTheButtonWaitsOnlyForAnAdvertisement) {
    engine::LocalRewardedAds ads({false, AdShowResult::Finished, "rewardedVideo"});
    e.setService<engine::RewardedAds>(&ads);
    AdForIapMoney* offer = makeOffer(false);
    EXPECT_FALSE(offer->watchButton->activeSelf());
    // An advertisement becomes ready: the next half-second poll offers the button.
    engine::LocalRewardedAds filled;
    // The offer started with the other service, so the test initializes this one itself.
    filled.initialize("halvo-ads-test");
    e.setService<engine::RewardedAds>(&filled);
    // Forty frames are about 0.67 seconds, enough to include one poll.
    for (int i = 0; i < 40; ++i)
        e.tick(1.0f / 60);
    EXPECT_TRUE(offer->watchButton->activeSelf());
}

TEST_F(AdOffer, TheWindowsAdvertisementFinishesAfterItsCountdownOrIsClosedEarly) {
    struct Case {
        const char* button;
        int frames;
        bool finishOffered;
        int paid;
    };
    // The countdown lasts 2 seconds. Ten frames end well inside it, so only closing is possible,
    // while 125 frames go just past its 120 and bring up the finish button.
    for (Case c : {Case{"AdClose", 10, false, 0}, Case{"AdFinish", 2 * 60 + 5, true, 3}}) {
        IapMoney::ResetForNewRun();
        engine::LocalRewardedAds ads;
        ads.setPresenter(AdvertisementPresenter(e, 2));
        e.setService<engine::RewardedAds>(&ads);
        AdForIapMoney::IapMoneyToRewardAcquired(3);
        AdForIapMoney* offer = makeOffer();
        offer->buttonClicked();
        EXPECT_FALSE(ads.isReady("rewardedVideo")) << "one advertisement at a time";
        for (int i = 0; i < c.frames; ++i)
            e.tick(1.0f / 60);
        EXPECT_EQ(shown(e, "AdFinish"), c.finishOffered) << c.button;
        // Stops the test if the button cannot be clicked, as the checks below assume that the
        // screen was closed through it.
        ASSERT_TRUE(click(e, c.button));
        e.tick(1.0f / 60);
        EXPECT_FALSE(shown(e, "AdScreen")) << c.button;
        EXPECT_EQ(IapMoney::Instance().wonFromAdWatchTotal, c.paid > 0 ? 1 : 0) << c.button;
        // Both ways of closing must free the service for the next advertisement.
        EXPECT_TRUE(ads.isReady("rewardedVideo")) << c.button;
        e.destroy(&offer->gameObject());
        e.tick(1.0f / 60);
    }
}

}  // namespace
