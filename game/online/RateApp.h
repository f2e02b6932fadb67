#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/common/SafeInt.h"

namespace engine {
class TextField;
class UiText;
}  // namespace engine

namespace Halvo {

/// The rating dialog that asks the player, once, how they like the game. A high rating leads
/// to the store page (with a currency reward on one of its two Yes buttons); a low rating
/// invites a written comment that goes to the game server as feedback. The steps are objects
/// under `dialogWindow`; BuildRateDialog makes them with named buttons.
class RateApp : public engine::Component {
public:
    /// The first live dialog; later copies remove themselves.
    static inline RateApp* instance = nullptr;
    static inline SafeInt iapMoneyToRewardRating = 5;
    static int IapMoneyToRewardRating() { return iapMoneyToRewardRating; }
    static void IapMoneyToRewardRating(int value) { iapMoneyToRewardRating = value; }

    float currentRating = 0;
    bool goneToAppStore = false;
    float redirectAbove = 0.75f;
    engine::Handle<engine::GameObject> dialogWindow;
    engine::Handle<engine::GameObject> rateStep;
    engine::Handle<engine::GameObject> lowRateStep;   ///< optional
    engine::Handle<engine::GameObject> highRateStep;  ///< optional
    engine::Handle<engine::GameObject> highRateYesWithoutReward;
    engine::Handle<engine::GameObject> highRateYesWithReward;
    engine::UiText* optionalComment = nullptr;
    /// The field the player types the comment in; when set, the comment is its text (the
    /// shown text also carries the caret).
    engine::TextField* commentField = nullptr;
    engine::UiText* RewardValueText = nullptr;  ///< optional

    /// Opens the dialog at its first step; nothing without a dialog.
    static void OpenDialog();
    /// The rating control's answer, 0 to 1.
    void processChoice(float rate);
    /// The low step's send button: a comment of more than 2 characters goes out as feedback.
    void ProcessLowRating();
    /// The high step's Yes buttons: true on the one with the reward.
    void ProcessHiRating(bool goToAppStore);
    /// Hides the dialog and reports the rating ("rating" event).
    void CloseRateDialog(bool hasUserRated);
    /// Opens the game's page in the store: on a desktop the configured https page through
    /// the system's URL opener; nothing when none is configured.
    void GoToAppStore();

    void awake() override;
    void onDestroy() override;
    ~RateApp() override;

private:
    static void show(const engine::Handle<engine::GameObject>& o, bool on);
};

/// Builds the rating dialog (hidden) under `parent` on its own canvas: the stars
/// "RateStar1".."RateStar5" (ratings 0.2 to 1), "RateDismiss", the low step "RateLowStep" with
/// the comment "RateComment", "RateSendFeedback" and "RateLowDismiss", the high step
/// "RateHighStep" with "RateYesWithReward", "RateYesWithoutReward" and "RateHighDismiss".
RateApp* BuildRateDialog(engine::Engine& engine, engine::GameObject* parent);

}  // namespace Halvo
