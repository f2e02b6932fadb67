#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Graphic;

/// Base of the interface controls that take the pointer (buttons, toggles, sliders, scroll
/// views). The canvas finds the control under a press (the control on the pressed graphic's
/// object or above it), then sends it the drag and the release. Points are in canvas units.
class Selectable : public Component {
public:
    bool interactable = true;
    /// Tinted darker while pressed (may be null).
    Graphic* targetGraphic = nullptr;

    /// True while a press that began on this control lasts.
    bool pressed() const { return pressed_; }
    /// Whether a drag belongs to this control; a control that says no hands a drag that goes
    /// beyond a few units to the scroll view around it.
    virtual bool wantsDrag() const { return false; }

    virtual void pointerDown(Vec2 canvasPoint);
    virtual void pointerDrag(Vec2 canvasPoint, Vec2 canvasDelta);
    /// `inside`: the release happened over the control.
    virtual void pointerUp(Vec2 canvasPoint, bool inside);
    /// The press was taken away (by a scroll view); no click follows.
    virtual void pointerCancel();

private:
    void setPressedLook(bool on);
    bool pressed_ = false;
    Color savedColor_;
};

}  // namespace engine
