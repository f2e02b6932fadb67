#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;

/// What a component learns about the other body of a contact or trigger event.
struct Collision {
    Handle<GameObject> other;
    std::string otherName;
    std::string otherTag;
    int otherLayer = 0;
    /// A world point of the contact (the other body's centre for trigger events).
    Vec2 point;
};

}  // namespace engine
