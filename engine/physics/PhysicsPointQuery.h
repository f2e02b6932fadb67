#pragma once

#include "engine/scene/PointQuery.h"

namespace engine {

class PhysicsWorld;

/// Answers the engine's point query with the colliders of a physics world: the object of the
/// first collider containing the point (PhysicsWorld::overlapPoint, triggers included). It
/// registers itself as the engine's PointQuery service while it exists; it must not outlive
/// the world.
class PhysicsPointQuery : public PointQuery {
public:
    explicit PhysicsPointQuery(PhysicsWorld& world);
    ~PhysicsPointQuery() override;
    PhysicsPointQuery(const PhysicsPointQuery&) = delete;
    PhysicsPointQuery& operator=(const PhysicsPointQuery&) = delete;

    /// The object of the first collider under `world`, or null.
    GameObject* objectAt(Vec2 world) const override;

private:
    PhysicsWorld& world_;
};

}  // namespace engine
