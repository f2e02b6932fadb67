#pragma once

// Moving Box2D bodies to where their objects' transforms say they are. Internal to
// engine/physics.

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <cmath>

#include "engine/physics/B2Convert.h"
#include "engine/physics/PhysicsFrame.h"
#include "engine/physics/WorldPose.h"

namespace engine {

/// Smaller differences than these count as rounding, not as a move: a transform we wrote
/// ourselves reads back a hair off, and teleporting on that would keep bodies from sleeping.
constexpr float kMoveEpsilonSq = 1e-10f;
constexpr float kTurnEpsilonDegrees = 1e-4f;

inline bool poseMoved(const WorldPose& now, const WorldPose& last) {
    const Vec2 d = now.position - last.position;
    return d.dot(d) > kMoveEpsilonSq ||
           std::fabs(now.rotation - last.rotation) > kTurnEpsilonDegrees;
}

inline bool poseFinite(const WorldPose& p) {
    return finite(p.position) && std::isfinite(p.rotation);
}

/// Places the body at `pose`. SetTransform wakes neither the body nor what it touches, so the
/// body (unless static) and the dynamic bodies it was touching are woken here. Returns true
/// for a static body: sleeping bodies it may have landed on are the world's to wake, as Box2D
/// never updates a contact between a static body and a sleeping one.
inline bool teleport(b2Body& body, const WorldPose& pose) {
    body.SetTransform(toB2(pose.position), pose.rotation * kDeg2Rad);
    if (body.GetType() != b2_staticBody) {
        body.SetAwake(true);
        return false;
    }
    for (b2ContactEdge* ce = body.GetContactList(); ce; ce = ce->next) {
        if (ce->contact->IsTouching() && ce->other->GetType() == b2_dynamicBody)
            ce->other->SetAwake(true);
    }
    return true;
}

/// Re-places `body`, held in axes `from`, in axes `to`, so that it stays where it is in the
/// world.
inline void moveIntoAxes(b2Body& body, const PhysicsFrame& from, const PhysicsFrame& to) {
    const WorldPose now{fromB2(body.GetPosition()), body.GetAngle() * kRad2Deg, {1, 1}};
    const WorldPose placed = to.toPhysics(from.toWorld(now));
    body.SetTransform(toB2(placed.position), placed.rotation * kDeg2Rad);
}

/// Gives a kinematic body the velocities that bring it to `pose` by the end of a step of `dt`
/// seconds. False, with nothing changed, for a move too large for one step (Box2D caps what a
/// body covers in a step), which is a teleport instead.
inline bool carry(b2Body& body, const WorldPose& pose, float dt) {
    constexpr float kMostCarried = 1.0f;          // world units in one step
    constexpr float kMostTurned = 0.25f * b2_pi;  // radians in one step
    if (!(dt > 0))
        return false;
    const b2Vec2 shift = toB2(pose.position) - body.GetPosition();
    const float turn = std::remainder(pose.rotation * kDeg2Rad - body.GetAngle(), 2 * b2_pi);
    if (shift.LengthSquared() > kMostCarried * kMostCarried || std::fabs(turn) > kMostTurned)
        return false;
    body.SetLinearVelocity((1.0f / dt) * shift);
    body.SetAngularVelocity(turn / dt);
    return true;
}

}  // namespace engine
