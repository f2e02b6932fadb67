/*
 * Turns a release into a click when the press also began on this control.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::pointerUp(Vec2 canvasPoint, bool inside) {
    // Read before the base class handles the release, which may change it.
    bool wasPressed = pressed();
    Selectable::pointerUp(canvasPoint, inside);
    if (wasPressed && inside && interactable)
        onClick();
}

}  // namespace engine
