/*
 * Flips isOn_ on a completed click and, on a change, updates the checkmark before telling
 * listeners.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/GameObject.h"

namespace engine {

void Toggle::setIsOn(bool on, bool notify) {
    if (on == isOn_)
        return;
    isOn_ = on;
    showCheckmark();
    if (notify)
        onValueChanged(isOn_);
}

void Toggle::showCheckmark() {
    if (checkmark)
        checkmark->setActive(isOn_);
}

void Toggle::pointerUp(Vec2 canvasPoint, bool inside) {
    // Read first, because Selectable::pointerUp() clears it; after a cancel it is already false
    // and nothing flips.
    bool wasPressed = pressed();
    Selectable::pointerUp(canvasPoint, inside);
    if (wasPressed && inside && interactable)
        setIsOn(!isOn_);
}

}  // namespace engine
