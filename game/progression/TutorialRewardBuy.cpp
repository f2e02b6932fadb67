/*
 * Shows a hint while the account's spent total is zero and hides it at the next account change,
 * listening only between enable and disable.
 */
#include "game/progression/TutorialRewardBuy.h"

#include "engine/scene/GameObject.h"
#include "game/currency/IapMoney.h"

namespace Halvo {

void TutorialRewardBuy::onEnable() {
    // Dropping any earlier subscription first keeps repeated enables from stacking listeners.
    onDisable();
    if (content)
        content->setActive(IapMoney::Instance().spent == 0);
    subscription_ = IapMoney::Instance().OnChange.add([this](int change) { Disable(change); });
}

void TutorialRewardBuy::onDisable() {
    if (subscription_)
        IapMoney::Instance().OnChange.remove(subscription_);
    subscription_ = 0;
}

void TutorialRewardBuy::Disable(int) {
    if (content)
        content->setActive(false);
}

}  // namespace Halvo
