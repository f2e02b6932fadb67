/*
 * Keeps one Box2D fixture in step with the component's settings, layer, scale and placement.
 * attach() decides where it lives: a solid collider shares the body of a simulated Rigidbody2D,
 * while a trigger, or a collider with no such body, gets ownBody_. awake() has to find the world
 * first, since attach() does nothing without world_. From then on sync() compares the object with
 * lastPose_ and scale_, the values last applied, and moves or resizes the shape only on a
 * difference. Derived classes supply the shape through createFixture() and resizeShape(), and
 * refreshProxy() follows each resize that changed something.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/B2Convert.h"
#include "engine/physics/BodySync.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TriggerAreas.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {
bool scaleChanged(Vec2 a, Vec2 b) {
    // Compared with the last scale applied, so slow drift adds up until it passes the tolerance
    // and is picked up.
    return std::fabs(a.x - b.x) > 1e-6f || std::fabs(a.y - b.y) > 1e-6f;
}
}  // namespace

Collider2D::~Collider2D() = default;

void Collider2D::awake() {
    world_ = engine().service<PhysicsWorld>();
    if (world_)
        world_->add(this);
}

void Collider2D::onEnable() {
    attach();
}

void Collider2D::onDisable() {
    detach();
}

void Collider2D::onDestroy() {
    detach();
    if (world_)
        world_->remove(this);
    world_ = nullptr;
}

// Only forgets the pointers and destroys nothing; with world_ null, a later detach() or
// onDestroy() makes no Box2D or world call.
void Collider2D::detachFromWorld() {
    triggerProxy_ = -1;
    fixture_ = nullptr;
    ownBody_ = nullptr;
    body_ = nullptr;
    world_ = nullptr;
}

void Collider2D::attach() {
    if (!world_)
        return;
    // Rebuilding is no departure: with false, rememberDeparting() is skipped for the old shape.
    detach(false);
    syncedAt_ = 0;  // the first sync works the pose out
    const WorldPose pose = world_->physicsPoseOf(gameObject());
    Rigidbody2D* rb = gameObject().getComponent<Rigidbody2D>();
    b2Body* body = nullptr;
    if (rb && rb->body_)
        body_ = rb;
    if (body_ && !trigger_) {
        body = rb->body_;
    } else {
        lastPose_ = pose;
        body = ownBody_ =
            trigger_ ? world_->createTriggerBody(pose) : world_->createStaticBody(pose, nullptr);
    }
    b2FixtureDef def;
    def.density = 1;
    def.friction = friction_;
    def.restitution = bounciness_;
    def.isSensor = trigger_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    layer_ = gameObject().layer();
    scale_ = finite(pose.scale) ? pose.scale : Vec2{1, 1};
    fixture_ = createFixture(*body, def, scale_);
    // Nothing has been registered yet, so undoing a refused shape takes only clearing body_ and
    // destroying the own body.
    if (!fixture_) {
        body_ = nullptr;
        if (ownBody_)
            world_->destroyBody(ownBody_);
        ownBody_ = nullptr;
        return;
    }
    if (body_) {
        body_->colliders_.push_back(this);
        body_->applyMass();
    }
    if (ownBody_)
        world_->addOwnBodied(this);
    if (trigger_) {
        followBody();
        world_->triggerAreas().add(*this);
    }
}

void Collider2D::detach(bool departing) {
    if (!world_ || !fixture_) {
        if (world_)
            world_->triggerAreas().remove(*this);
        fixture_ = nullptr;
        return;
    }
    if (departing)
        world_->rememberDeparting(*this);
    world_->triggerAreas().remove(*this);
    b2Body* body = fixture_->GetBody();
    body->DestroyFixture(fixture_);
    fixture_ = nullptr;
    if (body_) {
        std::erase(body_->colliders_, this);
        body_->applyMass();
        body_ = nullptr;
    }
    if (ownBody_) {
        world_->removeOwnBodied(this);
        world_->destroyBody(ownBody_);
        ownBody_ = nullptr;
    }
}

void Collider2D::sync() {
    if (!fixture_)
        return;
    // A board of still pieces costs a look at each piece's transforms, nothing more.
    if (world_->checkPlacement(gameObject(), syncedAt_).unchanged) {
        followLayer();
        return;
    }
    // checkPlacement() counts a transform as changed when its stamp is above syncedAt_, so the
    // next call can skip the pose until something moves.
    syncedAt_ = Transform::lastChangeStamp();
    sync(world_->physicsPoseOf(gameObject()));
}

void Collider2D::followLayer() {
    if (fixture_ && gameObject().layer() != layer_) {
        layer_ = gameObject().layer();
        fixture_->Refilter();
    }
}

void Collider2D::sync(const WorldPose& pose) {
    if (!fixture_)
        return;
    followLayer();
    // A solid shape on a Rigidbody2D has no ownBody_ and is carried by that body. lastPose_
    // advances only on a finite pose, so a bad one leaves the body where it was and is logged once
    // until a finite move is applied.
    if (ownBody_ && poseMoved(pose, lastPose_)) {
        if (poseFinite(pose)) {
            if (teleport(*ownBody_, pose) && !trigger_)
                world_->staticMoved(ownBody_);
            lastPose_ = pose;
            badPoseLogged_ = false;
        } else if (!badPoseLogged_) {
            Log::error("physics: '{}' has a non-finite placement; its collider stays put",
                       gameObject().name());
            badPoseLogged_ = true;
        }
    }
    // Applies to shapes on a Rigidbody2D too: a Box2D body carries no scale, so the shape itself
    // must be resized.
    if (scaleChanged(pose.scale, scale_) && finite(pose.scale)) {
        scale_ = pose.scale;
        if (resizeShape(*fixture_, scale_))
            refreshProxy();
    }
}

void Collider2D::refreshProxy() {
    b2Body* body = fixture_->GetBody();
    // Re-placing the body where it is refits the broad-phase boxes of its shapes.
    body->SetTransform(body->GetPosition(), body->GetAngle());
    // Touching bodies may be asleep and would otherwise not react to the new size.
    for (b2ContactEdge* ce = body->GetContactList(); ce; ce = ce->next)
        ce->other->SetAwake(true);
    if (body->GetType() == b2_staticBody && !trigger_)
        world_->staticMoved(body);
    if (body_)
        body_->applyMass();
}

const b2Body* Collider2D::ownerBody() const {
    return body_ && body_->body_ ? body_->body_ : ownBody_;
}

bool Collider2D::standsStill() const {
    return !body_ || body_->bodyType() == BodyType::Static;
}

void Collider2D::changeAxes(const PhysicsFrame& from, const PhysicsFrame& to, bool reseatAll) {
    if (!fixture_ || !ownBody_)
        return;  // a shape on a body moves with it
    // Only a trigger on a Rigidbody2D has both bodies.
    if (body_) {
        followBody();  // its body has been re-placed already
        return;
    }
    if (!reseatAll && world_->isFrameFixed(gameObject()))
        return;
    moveIntoAxes(*ownBody_, from, to);
    // Restated in the new axes by way of world space, so the next sync() does not take the change
    // of axes for a move.
    lastPose_ = to.toPhysics(from.toWorld(lastPose_));
}

void Collider2D::followBody() {
    if (!body_ || !body_->body_ || !ownBody_)
        return;
    const b2Body& carrier = *body_->body_;
    if (ownBody_->GetPosition() == carrier.GetPosition() &&
        ownBody_->GetAngle() == carrier.GetAngle())
        return;
    ownBody_->SetTransform(carrier.GetPosition(), carrier.GetAngle());
    // The object's transform is written from the same body, so its next sync sees no move.
    lastPose_.position = fromB2(carrier.GetPosition());
    // Box2D angles are in radians and poses hold degrees: a quarter turn, about 1.571, becomes 90.
    lastPose_.rotation = carrier.GetAngle() * kRad2Deg;
}

void Collider2D::shapeChanged() {
    // Without a fixture the new size waits for createFixture() at the next attach().
    if (fixture_ && resizeShape(*fixture_, scale_))
        refreshProxy();
}

void Collider2D::setTrigger(bool trigger) {
    if (trigger == trigger_)
        return;
    trigger_ = trigger;
    // A trigger's shape lives on a body of its own, out of Box2D's broad phase: the shape is
    // made again. Its solid contacts end, or a former trigger finds its contacts, at the next
    // step; its trigger pairs carry on or exit as the new shape decides.
    if (fixture_)
        attach();
}

void Collider2D::setOffset(Vec2 localOffset) {
    if (!finite(localOffset)) {
        Log::error("physics: non-finite collider offset refused on '{}'", gameObject().name());
        return;
    }
    offset_ = localOffset;
    shapeChanged();
}

void Collider2D::setFriction(float friction) {
    // Written as a negation so that NaN, which fails every comparison, is refused.
    if (!(friction >= 0) || !std::isfinite(friction)) {
        Log::error("physics: friction {} refused: it must be 0 or more", friction);
        return;
    }
    friction_ = friction;
    if (fixture_)
        fixture_->SetFriction(friction);
}

void Collider2D::setBounciness(float bounciness) {
    if (!(bounciness >= 0 && bounciness <= 1)) {
        Log::error("physics: bounciness {} refused: it must be within 0 to 1", bounciness);
        return;
    }
    bounciness_ = bounciness;
    if (fixture_)
        fixture_->SetRestitution(bounciness);
}

bool Collider2D::overlapPoint(Vec2 world) const {
    // fixture_ is set only while world_ is, so testing it first guards the use of world_. The
    // fixture sits in the physics axes, hence the conversion of the point.
    return fixture_ && finite(world) &&
           fixture_->TestPoint(toB2(world_->axes().toPhysicsPoint(world)));
}

}  // namespace engine
