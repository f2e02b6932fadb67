#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "game/match/PowerReceiver.h"

namespace Halvo {

/// The power control: a press on its collider that is released within holdMinimumTime real
/// seconds is a tap (PowerTrigger); a longer press is a hold, on once that time has passed and
/// off at the release (PowerHold). Presses elsewhere are not its business.
class ClickTriggerPower : public engine::Component {
public:
    bool mouseDown = false;
    float holdMinimumTime = 0.2f;
    float holdLiveEnd = 0;
    bool onHold = false;
    /// Where taps and holds go (the match); not owned. Nothing happens while it is unset.
    PowerReceiver* receiver = nullptr;
    /// Whether an interface control that stands for the collider is pressed now: when set, a
    /// press that the interface gives that control is a press on the power control, held as
    /// long as the control stays pressed.
    std::function<bool()> control;

    void update() override;

private:
    bool pressedOnControl() const;
    bool held() const;
    float realTime() const;
};

}  // namespace Halvo
