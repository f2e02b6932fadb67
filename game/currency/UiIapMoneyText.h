#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/sched/Routine.h"

namespace engine {
class UiText;
}

namespace Halvo {

class ExpandAndFade;

/// Shows the currency balance in a text and counts towards it when it changes, with a pulse
/// while it rises. Every counter shares the shown value (IapMoney::valueDisplayed).
class UiIapMoneyText : public engine::Component {
public:
    engine::Handle<engine::UiText> text;
    std::string prefix;
    engine::Handle<ExpandAndFade> VisualAnimation;
    float animationMaxDuration = 4;
    float iterationMaxDuration = 0.5f;
    float iterationMinDuration = 0.1666f;
    /// Set once the first counter has shown the loaded balance.
    static inline bool initalBootDone = false;

    /// The change listener: brings the text up to date with a count.
    void CheckForChange(int change);
    /// Counts towards the balance (`playAnimation`) or shows it at once.
    void CheckForChange(int change, bool playAnimation);
    /// The save's first load finished: the counter shows the loaded balance at once.
    void SetAfterLoading();

    void onEnable() override;
    void onDisable() override;

private:
    void write(int value);
    engine::Routine countTowardsBalance();

    engine::SubscriptionId changeListener_ = 0;
    engine::SubscriptionId loadListener_ = 0;
};

}  // namespace Halvo
