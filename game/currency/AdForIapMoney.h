#pragma once

#include "engine/core/Handle.h"
#include "engine/platform/RewardedAds.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/common/SafeInt.h"

namespace engine {
class UiImage;
class UiText;
}  // namespace engine

namespace Halvo {

/// The button behind the rewarded-advertisement offer: once enough progress has been
/// gathered (by games, or by a new day) it offers an advertisement that pays the target in
/// stars; until then it shows a gauge of the progress. The progress is shared by every
/// offer button and not saved.
class AdForIapMoney : public engine::Component {
public:
    static inline SafeInt iapMoneyToRewardTarget = 3;
    static inline int iapMoneyToRewardAcquired = 0;
    static int IapMoneyToRewardTarget() { return iapMoneyToRewardTarget; }
    static void IapMoneyToRewardTarget(int value) { iapMoneyToRewardTarget = value; }
    static int IapMoneyToRewardAcquired() { return iapMoneyToRewardAcquired; }
    static void IapMoneyToRewardAcquired(int value) { iapMoneyToRewardAcquired = value; }
    /// Progress 0 and target 3 (a new run in the same process).
    static void ResetForNewRun();
    /// The placement every offer shows: the configured one, "rewardedVideo" by default.
    static std::string Placement();

    bool goToMainMenuOnSuccess = false;
    engine::Handle<engine::GameObject> watchButton;
    engine::UiText* RewardValueText = nullptr;
    bool displayIfTargetReached = true;
    engine::Handle<engine::GameObject> advancementDisplay;
    engine::UiImage* advancementGauge = nullptr;

    /// The watch button: shows an advertisement when one is ready, else nothing.
    void buttonClicked() { ShowRewardedAd(); }
    void ShowRewardedAd();
    /// The advertisement's end: a finished one pays the target and resets the progress.
    void HandleShowResult(engine::AdShowResult result);
    void showButton();
    /// Hides the button and fills the gauge to `advancementFactor` in 3 s.
    void showAdvancementToTarget(float advancementFactor);

    void start() override;

private:
    void offerWhenReady();
};

}  // namespace Halvo
