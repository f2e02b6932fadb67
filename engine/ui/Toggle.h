#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Selectable.h"

namespace engine {

class GameObject;

/// An on/off control: a click flips it; `checkmark` is shown while on.
class Toggle : public Selectable {
public:
    Event<bool> onValueChanged;
    Handle<GameObject> checkmark;

    bool isOn() const { return isOn_; }
    /// Sets the state; listeners hear of a change unless `notify` is false.
    void setIsOn(bool on, bool notify = true);

    void pointerUp(Vec2 canvasPoint, bool inside) override;
    void start() override { showCheckmark(); }

private:
    void showCheckmark();
    bool isOn_ = false;
};

}  // namespace engine
