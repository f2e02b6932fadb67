#include "game/currency/AdForIapMoney.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/currency/IapMoney.h"
#include "game/persistence/GameConfig.h"
#include "game/services/AppRoot.h"
#include "game/services/Services.h"

namespace Halvo {
namespace {

constexpr float kGaugeSeconds = 3.0f;
constexpr float kReadyPollSeconds = 0.5f;

void setActive(const engine::Handle<engine::GameObject>& o, bool on) {
    // An empty handle is skipped, so the button and the gauge display are both optional.
    if (o)
        o->setActive(on);
}

}  // namespace

void AdForIapMoney::ResetForNewRun() {
    iapMoneyToRewardTarget = 3;
    iapMoneyToRewardAcquired = 0;
}

std::string AdForIapMoney::Placement() {
    const std::string& configured = GameConfig::Current().rewardedPlacement;
    return configured.empty() ? "rewardedVideo" : configured;
}

void AdForIapMoney::start() {
    const int target = iapMoneyToRewardTarget;
    if (displayIfTargetReached && iapMoneyToRewardAcquired < target) {
        showAdvancementToTarget(target > 0 ? static_cast<float>(iapMoneyToRewardAcquired) /
                                                 static_cast<float>(target)
                                           : 0.0f);
        return;
    }
    engine::RewardedAds* ads = engine().service<engine::RewardedAds>();
    if (ads && !ads->isInitialized()) {
        engine::Log::message("Ad manual initializing...");
        ads->initialize(GameConfig::Of(engine()).adsGameId);
    }
    if (RewardValueText)
        RewardValueText->text = "+" + std::to_string(target);
    offerWhenReady();
}

// Shows the button once an advertisement is ready, asking again every half second of real
// time (menus may be paused) for as long as the component lives.
void AdForIapMoney::offerWhenReady() {
    engine::RewardedAds* ads = engine().service<engine::RewardedAds>();
    if (ads && ads->isInitialized() && ads->isReady(Placement())) {
        showButton();
        return;
    }
    setActive(watchButton, false);
    invoke(
        kReadyPollSeconds, [this] { offerWhenReady(); }, true);
}

void AdForIapMoney::ShowRewardedAd() {
    engine::RewardedAds* ads = engine().service<engine::RewardedAds>();
    const std::string placement = Placement();
    if (!ads || !ads->isReady(placement))
        return;
    engine::Handle<AdForIapMoney> self(this);
    ads->show(placement, [self](engine::AdShowResult result) {
        // The offer may be gone (scene change) by the time a shown advertisement ends.
        if (self)
            self->HandleShowResult(result);
    });
}

void AdForIapMoney::HandleShowResult(engine::AdShowResult result) {
    if (result != engine::AdShowResult::Finished)
        return;
    engine::Log::message("The ad was successfully shown.");
    IapMoney::Instance().AddFromAdWatch(iapMoneyToRewardTarget);
    iapMoneyToRewardAcquired = 0;
    if (goToMainMenuOnSuccess) {
        if (IAppRoot* root = engine().service<IAppRoot>())
            root->ReturnToMainMenu();
    } else
        setActive(watchButton, false);
}

void AdForIapMoney::showButton() {
    setActive(watchButton, true);
}

void AdForIapMoney::showAdvancementToTarget(float advancementFactor) {
    setActive(watchButton, false);
    if (advancementGauge) {
        // The local copy lets both lambdas hold the gauge pointer itself instead of reaching it
        // through this component.
        engine::UiImage* gauge = advancementGauge;
        engine().tweens().floatTo([gauge] { return gauge->fillAmount; },
                                  [gauge](float v) { gauge->fillAmount = v; }, advancementFactor,
                                  kGaugeSeconds, this);
    }
    setActive(advancementDisplay, true);
}

}  // namespace Halvo
