/*
 * Answers "which object is at this point" for the engine by way of the physics world, holding the
 * PointQuery service from construction to destruction.
 */
#include "engine/physics/PhysicsPointQuery.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Engine.h"

namespace engine {

PhysicsPointQuery::PhysicsPointQuery(PhysicsWorld& world) : world_(world) {
    world_.engine().setService<PointQuery>(this);
}

PhysicsPointQuery::~PhysicsPointQuery() {
    // Clears the service only while it is still ours.
    if (world_.engine().service<PointQuery>() == this)
        world_.engine().setService<PointQuery>(nullptr);
}

GameObject* PhysicsPointQuery::objectAt(Vec2 world) const {
    Collider2D* c = world_.overlapPoint(world);
    return c ? &c->gameObject() : nullptr;
}

}  // namespace engine
