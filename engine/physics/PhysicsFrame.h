#pragma once

// The axes the physics world simulates in. Internal to engine/physics.

#include "engine/core/Math.h"
#include "engine/physics/WorldPose.h"

namespace engine {

/// A rigid placement of the simulation's axes in the world: Box2D holds every position, angle,
/// velocity and force in these axes. The default, the identity, is the world itself.
struct PhysicsFrame {
    Vec2 origin;
    float rotation = 0;  // degrees

    bool operator==(const PhysicsFrame&) const = default;

    Vec2 toPhysicsPoint(Vec2 world) const { return toPhysicsDirection(world - origin); }
    Vec2 toWorldPoint(Vec2 physics) const { return toWorldDirection(physics) + origin; }
    Vec2 toPhysicsDirection(Vec2 world) const {
        return rotation == 0 ? world : world.rotated(-rotation);
    }
    Vec2 toWorldDirection(Vec2 physics) const {
        return rotation == 0 ? physics : physics.rotated(rotation);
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
