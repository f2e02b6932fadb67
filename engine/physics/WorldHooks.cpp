#include "engine/physics/WorldHooks.h"

#include <box2d/b2_fixture.h>
#include <box2d/b2_joint.h>

#include "engine/physics/Collider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

bool WorldHooks::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    if (a->IsSensor() || b->IsSensor())
        return false;
    auto* ca = reinterpret_cast<Collider2D*>(a->GetUserData().pointer);
    auto* cb = reinterpret_cast<Collider2D*>(b->GetUserData().pointer);
    if (!ca || !cb)
        return false;
    return world_.matrix_.collides(ca->layer_, cb->layer_);
}

void WorldHooks::SayGoodbye(b2Joint* joint) {
    if (auto* j = reinterpret_cast<DistanceJoint2D*>(joint->GetUserData().pointer)) {
        // Box2D frees the joint itself right after this call; it is made again once both
        // bodies are back.
        j->joint_ = nullptr;
    }
}

void WorldHooks::SayGoodbye(b2Fixture* fixture) {
    if (auto* c = reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer))
        c->fixture_ = nullptr;
}

}  // namespace engine
