#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace engine {

/// The one pointer a one-finger control follows this frame: the first touch, or the primary
/// mouse button when there is no touch (pressed this frame = Began, held = Moved, released this
/// frame = Ended). Positions are screen pixels, origin bottom left.
struct PointerSample {
    Vec2 position;
    TouchPhase phase = TouchPhase::Began;

    bool began() const { return phase == TouchPhase::Began; }
    /// Ended or cancelled: the pointer is lifted this frame.
    bool ended() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// This frame's primary pointer, or nothing when no finger or button is down or lifted.
std::optional<PointerSample> primaryPointer(const Input& input);

}  // namespace engine
