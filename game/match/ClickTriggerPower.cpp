#include "game/match/ClickTriggerPower.h"

#include "engine/input/PrimaryPointer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/PointQuery.h"
#include "engine/scene/ScreenView.h"

namespace Halvo {

float ClickTriggerPower::realTime() const {
    return static_cast<float>(engine().clock().realTime());
}

bool ClickTriggerPower::pressedOnControl() const {
    if (control)
        return control();
    const auto pointer = engine::primaryPointer(engine().input());
    if (!pointer || !pointer->began())
        return false;
    const engine::Vec2 world = engine::screenToWorld(engine(), pointer->position);
    return engine::isSelfOrDescendant(engine::objectAtPoint(engine(), world), &gameObject());
}

bool ClickTriggerPower::held() const {
    if (control)
        return control();
    const auto pointer = engine::primaryPointer(engine().input());
    return pointer && !pointer->ended();
}

void ClickTriggerPower::update() {
    const bool held = this->held();
    if (!mouseDown && pressedOnControl()) {
        mouseDown = true;
        holdLiveEnd = realTime() + holdMinimumTime;
        return;
    }
    if (held && mouseDown && !onHold) {
        if (realTime() > holdLiveEnd) {
            onHold = true;
            if (receiver)
                receiver->PowerHold(true);
        }
        return;
    }
    if (!held && mouseDown) {
        mouseDown = false;
        if (onHold) {
            onHold = false;
            if (receiver)
                receiver->PowerHold(false);
        } else if (receiver) {
            receiver->PowerTrigger();
        }
    }
}

}  // namespace Halvo
