#pragma once

// The axes the physics world simulates in. Internal to engine/physics.

#include <cmath>

#include "engine/core/Math.h"
#include "engine/physics/WorldPose.h"

namespace engine {

/// A rigid placement of the simulation's axes in the world: Box2D holds every position, angle,
/// velocity and force in these axes. The default, the identity, is the world itself.
struct PhysicsFrame {
    Vec2 origin;
    float rotation = 0;  // degrees
    // The rotation's cosine and sine, worked out once: every body converts at every step.
    float cosine = 1, sine = 0;

    static PhysicsFrame placedAt(Vec2 origin, float rotation) {
        const float r = rotation * kDeg2Rad;
        return {origin, rotation, std::cos(r), std::sin(r)};
    }
    bool operator==(const PhysicsFrame& o) const {
        return origin == o.origin && rotation == o.rotation;
    }

    Vec2 toPhysicsPoint(Vec2 world) const { return toPhysicsDirection(world - origin); }
    Vec2 toWorldPoint(Vec2 physics) const { return toWorldDirection(physics) + origin; }
    Vec2 toPhysicsDirection(Vec2 w) const {
        return {w.x * cosine + w.y * sine, w.y * cosine - w.x * sine};
    }
    Vec2 toWorldDirection(Vec2 p) const {
        return {p.x * cosine - p.y * sine, p.x * sine + p.y * cosine};
    }
    /// Position and rotation move into the frame; the scale, a size, stays as it is.
    WorldPose toPhysics(const WorldPose& world) const {
        return {toPhysicsPoint(world.position), world.rotation - rotation, world.scale};
    }
    WorldPose toWorld(const WorldPose& physics) const {
        return {toWorldPoint(physics.position), physics.rotation + rotation, physics.scale};
    }
};

}  // namespace engine
