/*
 * Tracks a press and darkens the target graphic while it lasts, restoring the saved colour on
 * release or cancel.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::setPressedLook(bool on) {
    if (!targetGraphic || on == pressed_)
        return;
    if (on) {
        savedColor_ = targetGraphic->color;
        Color c = savedColor_;
        targetGraphic->color = {c.r * 0.78f, c.g * 0.78f, c.b * 0.78f, c.a};
    } else {
        targetGraphic->color = savedColor_;
    }
}

void Selectable::pointerDown(Vec2) {
    // Must precede the flag change, since setPressedLook() returns when pressed_ already matches;
    // a repeated press therefore does not darken twice.
    setPressedLook(true);
    pressed_ = true;
}

void Selectable::pointerDrag(Vec2, Vec2) {}

void Selectable::pointerUp(Vec2, bool) {
    setPressedLook(false);
    pressed_ = false;
}

void Selectable::pointerCancel() {
    setPressedLook(false);
    pressed_ = false;
}

}  // namespace engine
