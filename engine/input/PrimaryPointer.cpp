/*
 * Reduces touches and the mouse to one pointer, touches first.
 */
#include "engine/input/PrimaryPointer.h"

namespace engine {

std::optional<PointerSample> primaryPointer(const Input& input) {
    if (input.touchCount() > 0) {
        const Touch& t = input.touches().front();
        return PointerSample{t.position, t.phase};
    }
    // The button also counts as held in its press frame, so this test must come before the held
    // one.
    if (input.mouseButtonDown())
        return PointerSample{input.mousePosition(), TouchPhase::Began};
    if (input.mouseButtonUp())
        return PointerSample{input.mousePosition(), TouchPhase::Ended};
    if (input.mouseButton())
        return PointerSample{input.mousePosition(), TouchPhase::Moved};
    return std::nullopt;
}

}  // namespace engine
