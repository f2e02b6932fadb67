#pragma once

// Moving Box2D bodies to where their objects' transforms say they are. Internal to
// engine/physics.

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>

#include <cmath>

#include "engine/physics/B2Convert.h"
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

/// Places the body at `pose`. SetTransform neither wakes the body nor the bodies it touches,
/// so both are woken here: a sleeping neighbour would otherwise be left inside a moved body.
inline void teleport(b2Body& body, const WorldPose& pose) {
    body.SetTransform(toB2(pose.position), pose.rotation * kDeg2Rad);
    if (body.GetType() != b2_staticBody)
        body.SetAwake(true);
    for (b2ContactEdge* ce = body.GetContactList(); ce; ce = ce->next) {
        if (ce->other->GetType() == b2_dynamicBody)
            ce->other->SetAwake(true);
    }
}

}  // namespace engine
