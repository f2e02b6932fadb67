#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace Halvo {

/// A hint inviting the player to buy a first reward: shown while nothing was ever spent, and
/// hidden at the first change of the currency account.
class TutorialRewardBuy : public engine::Component {
public:
    engine::GameObject* content = nullptr;

    /// Hides the hint (the account's change notification; the amount is not used).
    void Disable(int uselessValue);

    void onEnable() override;
    void onDisable() override;
    ~TutorialRewardBuy() override { onDisable(); }

private:
    engine::SubscriptionId subscription_ = 0;
};

}  // namespace Halvo
