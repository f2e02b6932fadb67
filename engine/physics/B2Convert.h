#pragma once

// Conversions between engine values and Box2D's. Internal to engine/physics.

#include <box2d/b2_math.h>

#include <cmath>

#include "engine/core/Math.h"

namespace engine {

inline b2Vec2 toB2(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 fromB2(const b2Vec2& v) {
    return {v.x, v.y};
}
inline bool finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

}  // namespace engine
