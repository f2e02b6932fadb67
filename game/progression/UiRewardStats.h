#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class UiText;
}  // namespace engine

namespace Halvo {

class XpManager;

/// The rewards counter: owned rewards out of those revealed at the player's level, with a
/// marker shown once after a new reward was revealed (the first live counter takes it). It
/// follows level changes and purchases while active.
class UiRewardStats : public engine::Component {
public:
    engine::UiText* text = nullptr;
    engine::GameObject* newRewardAlert = nullptr;
    float maxFontSize = 26;  // long texts are set smaller to fit their box
    std::string format = "{quantityCurrent}/{quantityMax}";

    /// Writes the counter and shows the marker exactly when a new reward waits, then clears
    /// the waiting flag.
    void UpdateText(int xpLevel = 0);
    /// Updates every live counter in creation order.
    static void UpdateAll();
    static bool ShowNewRewardAlert();
    /// Setting true updates every counter, so that only the first one shows the marker.
    static void ShowNewRewardAlert(bool value);
    static const std::vector<UiRewardStats*>& instancesList();

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    ~UiRewardStats() override;

private:
    XpManager* levelSource_ = nullptr;
    engine::SubscriptionId levelSubscription_ = 0;
    engine::SubscriptionId boughtSubscription_ = 0;
};

}  // namespace Halvo
