/*
 * Owns one Box2D distance joint and remakes it after changes that need it. Most setters store the
 * value and call rebuildLater(), which destroys the joint and sets dirty_; once wantsBuild()
 * allows it, build() makes the joint anew from the stored settings. setDistance() instead adjusts
 * a live joint in place. destroyJoint() needs world_, so onDestroy() calls it before letting go of
 * the world.
 */
#include "engine/physics/DistanceJoint2D.h"

#include <box2d/box2d.h>

#include <cfloat>

#include "engine/core/Log.h"
#include "engine/physics/B2Convert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {

DistanceJoint2D::~DistanceJoint2D() = default;

void DistanceJoint2D::awake() {
    world_ = engine().service<PhysicsWorld>();
    if (world_)
        world_->add(this);
}

void DistanceJoint2D::onEnable() {
    dirty_ = true;
}

void DistanceJoint2D::onDisable() {
    destroyJoint();
}

void DistanceJoint2D::onDestroy() {
    destroyJoint();
    if (world_)
        world_->remove(this);
    world_ = nullptr;
}

// Drops the pointers without calling DestroyJoint(), so a later destroyJoint() finds nothing to
// destroy.
void DistanceJoint2D::detachFromWorld() {
    joint_ = nullptr;
    world_ = nullptr;
}

Rigidbody2D* DistanceJoint2D::ownBody() const {
    return gameObject().getComponent<Rigidbody2D>();
}

void DistanceJoint2D::destroyJoint() {
    if (joint_ && world_)
        world_->b2().DestroyJoint(joint_);
    joint_ = nullptr;
}

void DistanceJoint2D::rebuildLater() {
    destroyJoint();
    dirty_ = true;
}

bool DistanceJoint2D::wantsBuild() const {
    // A missing joint counts like dirty_, so a build() that returned early for want of a body can
    // be tried again.
    return world_ && !broken_ && (dirty_ || !joint_) && isActiveAndEnabled();
}

void DistanceJoint2D::build() {
    Rigidbody2D* own = ownBody();
    if (!own || !own->body_)
        return;  // waits for its body
    // connectedSet_ tells a destroyed body from none given: both leave connected_ empty, but only
    // the first breaks the joint. broken_ then keeps wantsBuild() false until setConnectedBody()
    // clears it.
    if (connectedSet_ && !connected_) {
        destroyJoint();
        broken_ = true;
        world_->queueBreak(this);
        return;
    }
    b2Body* other = connected_ ? connected_->body_ : world_->groundBody();
    if (!other)
        return;  // the connected body is out of the simulation at the moment
    destroyJoint();
    b2DistanceJointDef def;
    def.bodyA = own->body_;
    def.bodyB = other;
    def.localAnchorA = toB2(anchor_);
    def.localAnchorB = toB2(connectedAnchor_);
    def.collideConnected = collideConnected_;
    if (autoConfigure_) {
        const b2Vec2 a = def.bodyA->GetWorldPoint(def.localAnchorA);
        const b2Vec2 b = def.bodyB->GetWorldPoint(def.localAnchorB);
        distance_ = b2Distance(a, b);
    }
    // Equal limits make the joint a rigid rod. Anchors at (0, 0) and (3, 4) measure 5, and all
    // three lengths become 5.
    def.length = def.minLength = def.maxLength = distance_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    joint_ = world_->b2().CreateJoint(&def);
    dirty_ = false;
}

void DistanceJoint2D::setConnectedBody(Rigidbody2D* body) {
    if (body && &body->gameObject() == &gameObject()) {
        Log::error("physics: a distance joint on '{}' cannot connect its own body",
                   gameObject().name());
        return;
    }
    connected_ = Handle<Rigidbody2D>(body);
    connectedSet_ = body != nullptr;
    broken_ = false;
    rebuildLater();
}

void DistanceJoint2D::setAnchor(Vec2 local) {
    if (!finite(local)) {
        Log::error("physics: non-finite joint anchor refused on '{}'", gameObject().name());
        return;
    }
    anchor_ = local;
    rebuildLater();
}

void DistanceJoint2D::setConnectedAnchor(Vec2 point) {
    if (!finite(point)) {
        Log::error("physics: non-finite joint anchor refused on '{}'", gameObject().name());
        return;
    }
    connectedAnchor_ = point;
    rebuildLater();
}

void DistanceJoint2D::setAutoConfigureDistance(bool on) {
    if (on == autoConfigure_)
        return;
    autoConfigure_ = on;
    // Switching off keeps the joint and the last measured distance_.
    if (on)
        rebuildLater();
}

void DistanceJoint2D::setDistance(float distance) {
    if (!(distance >= 0) || !std::isfinite(distance)) {
        Log::error("physics: joint distance {} refused on '{}': it must be 0 or more", distance,
                   gameObject().name());
        return;
    }
    distance_ = distance;
    // With no joint the value waits for build(), which uses it only when autoConfigure_ is off and
    // otherwise measures over it.
    if (!joint_)
        return;
    auto* j = static_cast<b2DistanceJoint*>(joint_);
    // Box2D keeps min <= max at every call: open the range, then close it on the new length.
    j->SetMaxLength(FLT_MAX);
    j->SetMinLength(distance);
    j->SetMaxLength(distance);
    j->SetLength(distance);
    // Sleeping bodies would not respond to the new length.
    j->GetBodyA()->SetAwake(true);
    j->GetBodyB()->SetAwake(true);
}

void DistanceJoint2D::setEnableCollision(bool on) {
    if (on == collideConnected_)
        return;
    collideConnected_ = on;
    rebuildLater();
}

float DistanceJoint2D::currentDistance() const {
    return joint_ ? static_cast<b2DistanceJoint*>(joint_)->GetCurrentLength() : 0.0f;
}

}  // namespace engine
