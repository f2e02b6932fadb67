#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// One raw input event from a backend (window, script, test). Positions are in screen
/// pixels with the origin at the bottom left and y pointing up.
struct InputEvent {
    enum class Type {
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel,
        MouseDown,
        MouseMove,
        MouseUp,
        /// `wheel` notches of the mouse wheel at `position` (positive: away from the player).
        MouseWheel,
        BackKey,
        /// `text` (UTF-8) typed on a keyboard, for the focused text field.
        TextInput,
        /// The key that removes the character before the caret of the focused text field.
        TextBackspace,
        /// The key that submits the focused text field (Enter).
        TextSubmit,
        FocusGained,
        FocusLost,
    };
    Type type = Type::MouseMove;
    int finger = 0;
    Vec2 position;
    float wheel = 0;
    std::string text{};
};

/// Where input comes from. poll() appends every event that happened up to `realTime`.
class InputSource {
public:
    virtual ~InputSource() = default;
    virtual void poll(double realTime, std::vector<InputEvent>& out) = 0;
};

}  // namespace engine
