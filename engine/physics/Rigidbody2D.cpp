#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/B2Convert.h"
#include "engine/physics/BodySync.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {
// A static body is a static one to Box2D while it stands still, which costs a step nothing;
// while a moving parent carries it, it is a kinematic one moved by velocity through the step
// (see carryThisStep), which costs Box2D one broad-phase pass a step instead of one per body.
b2BodyType toB2(BodyType t) {
    switch (t) {
        case BodyType::Static:
            return b2_staticBody;
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

// Changes the type Box2D sees. SetType drops the body's contacts; re-placing it where it is
// makes the next step find them before it solves, so a contact that goes on through the
// switch never ends.
void switchBox2DType(b2Body& body, b2BodyType type) {
    body.SetType(type);
    body.SetTransform(body.GetPosition(), body.GetAngle());
}
}  // namespace

Rigidbody2D::~Rigidbody2D() = default;

// ---- lifecycle ----

void Rigidbody2D::awake() {
    world_ = engine().service<PhysicsWorld>();
    if (world_)
        world_->add(this);
}

void Rigidbody2D::onEnable() {
    createBody();
}

void Rigidbody2D::onDisable() {
    destroyBody();
}

void Rigidbody2D::onDestroy() {
    destroyBody();
    if (world_)
        world_->remove(this);
    world_ = nullptr;
}

void Rigidbody2D::detachFromWorld() {
    body_ = nullptr;
    world_ = nullptr;
    colliders_.clear();
}

void Rigidbody2D::createBody() {
    if (!world_ || body_)
        return;
    WorldPose pose = world_->physicsPoseOf(gameObject());
    if (!poseFinite(pose)) {
        Log::error("physics: '{}' has a non-finite placement; its body starts at the origin",
                   gameObject().name());
        pose = axes().toPhysics(WorldPose{});
    }
    b2BodyDef def;
    def.type = toB2(type_);
    def.position = engine::toB2(pose.position);
    def.angle = pose.rotation * kDeg2Rad;
    if (type_ != BodyType::Static) {
        def.linearVelocity = engine::toB2(axes().toPhysicsDirection(velocity_));
        def.angularVelocity = angularVelocity_ * kDeg2Rad;
    }
    def.linearDamping = linearDamping_;
    def.angularDamping = angularDamping_;
    def.gravityScale = gravityScale_;
    def.fixedRotation = freezeRotation_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = world_->b2().CreateBody(&def);
    lastPose_ = pose;
    writtenAt_ = 0;
    syncedAt_ = 0;
    carried_ = false;
    for (Collider2D* c : gameObject().getComponents<Collider2D>()) {
        if (c->isActiveAndEnabled())
            c->attach();
    }
    // Joints waiting for this body are made at the next step.
    applyMass();
}

void Rigidbody2D::destroyBody() {
    if (!body_ || !world_)
        return;
    // Remember the motion, so a body enabled again goes on as it was.
    velocity_ = axes().toWorldDirection(fromB2(body_->GetLinearVelocity()));
    angularVelocity_ = body_->GetAngularVelocity() * kRad2Deg;
    std::vector<Collider2D*> shapes = colliders_;
    for (Collider2D* c : shapes)
        c->detach();
    b2Body* body = body_;
    body_ = nullptr;
    world_->unsettle(this);
    // Box2D destroys the joints on this body with it and says goodbye to each.
    world_->destroyBody(body);
    if (gameObject().markedForDestroy())
        return;
    // Colliders left behind become static colliders of their own.
    for (Collider2D* c : shapes) {
        if (c->isActiveAndEnabled())
            c->attach();
    }
}

// ---- settings ----

void Rigidbody2D::setBodyType(BodyType type) {
    if (type == type_)
        return;
    const BodyType was = type_;
    type_ = type;
    carried_ = false;
    writtenAt_ = 0;  // what the step last wrote says nothing about a body of another type
    if (world_) {
        world_->typeChanged(this, was);
        world_->unsettle(this);
    }
    if (!body_)
        return;
    body_->SetType(toB2(type));
    if (type == BodyType::Static) {
        body_->SetLinearVelocity(b2Vec2_zero);
        body_->SetAngularVelocity(0);
    }
    // SetType drops the body's contacts and Box2D finds them again only after the next step's
    // solve; re-placing the body makes that step find them first, so a contact that goes on
    // through the switch never looks like it ended.
    body_->SetTransform(body_->GetPosition(), body_->GetAngle());
    if (type == BodyType::Dynamic) {
        applyMass();
        body_->SetAwake(true);
    }
}

Vec2 Rigidbody2D::velocity() const {
    if (body_ && type_ != BodyType::Static)
        return axes().toWorldDirection(fromB2(body_->GetLinearVelocity()));
    return type_ == BodyType::Static ? Vec2{} : velocity_;
}

void Rigidbody2D::setVelocity(Vec2 v) {
    if (!finite(v)) {
        Log::error("physics: non-finite velocity refused on '{}'", gameObject().name());
        return;
    }
    if (type_ == BodyType::Static)
        return;
    velocity_ = v;
    if (body_)
        body_->SetLinearVelocity(engine::toB2(axes().toPhysicsDirection(v)));
}

float Rigidbody2D::angularVelocity() const {
    if (body_ && type_ != BodyType::Static)
        return body_->GetAngularVelocity() * kRad2Deg;
    return type_ == BodyType::Static ? 0.0f : angularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    if (!std::isfinite(degreesPerSecond)) {
        Log::error("physics: non-finite angular velocity refused on '{}'", gameObject().name());
        return;
    }
    if (type_ == BodyType::Static)
        return;
    angularVelocity_ = degreesPerSecond;
    if (body_)
        body_->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
}

void Rigidbody2D::setMass(float mass) {
    if (!(mass > 0) || !std::isfinite(mass)) {
        Log::error("physics: mass {} refused on '{}': it must be above 0", mass,
                   gameObject().name());
        return;
    }
    mass_ = mass;
    applyMass();
}

void Rigidbody2D::applyMass() {
    if (!body_ || body_->GetType() != b2_dynamicBody)
        return;
    // Box2D derives mass from density and area; keep its centre and the shape of its inertia
    // but scale both to the mass asked for.
    body_->ResetMassData();
    b2MassData data;
    body_->GetMassData(&data);
    const float ratio = data.mass > 0 ? mass_ / data.mass : 0.0f;
    const float centreSq = b2Dot(data.center, data.center);
    // Box2D takes the inertia about the body's origin and asserts that what is left about the
    // centre is positive; a shape shrunk to almost nothing away from the origin would round to
    // zero there, so such a body simply does not turn.
    const float aboutCentre = (data.I - data.mass * centreSq) * ratio;
    const bool turns = aboutCentre > 1e-6f * (1.0f + mass_ * centreSq);
    data.I = turns ? aboutCentre + mass_ * centreSq : 0.0f;
    data.mass = mass_;
    body_->SetMassData(&data);
}

void Rigidbody2D::addForce(Vec2 force, ForceMode mode) {
    if (!finite(force)) {
        Log::error("physics: non-finite force refused on '{}'", gameObject().name());
        return;
    }
    if (!body_ || body_->GetType() != b2_dynamicBody)
        return;
    // Box2D clears accumulated forces after each step, so a force acts on one step only.
    const b2Vec2 f = engine::toB2(axes().toPhysicsDirection(force));
    if (mode == ForceMode::Force) {
        body_->ApplyForceToCenter(f, true);
    } else {
        body_->ApplyLinearImpulseToCenter(f, true);
    }
}

void Rigidbody2D::setGravityScale(float scale) {
    if (!std::isfinite(scale)) {
        Log::error("physics: non-finite gravity scale refused on '{}'", gameObject().name());
        return;
    }
    gravityScale_ = scale;
    if (body_)
        body_->SetGravityScale(scale);
}

void Rigidbody2D::setLinearDamping(float damping) {
    if (!(damping >= 0) || !std::isfinite(damping)) {
        Log::error("physics: linear damping {} refused: it must be 0 or more", damping);
        return;
    }
    linearDamping_ = damping;
    if (body_)
        body_->SetLinearDamping(damping);
}

void Rigidbody2D::setAngularDamping(float damping) {
    if (!(damping >= 0) || !std::isfinite(damping)) {
        Log::error("physics: angular damping {} refused: it must be 0 or more", damping);
        return;
    }
    angularDamping_ = damping;
    if (body_)
        body_->SetAngularDamping(damping);
}

void Rigidbody2D::setFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (body_) {
        body_->SetFixedRotation(freeze);
        applyMass();
    }
}

// ---- state ----

Vec2 Rigidbody2D::position() const {
    if (body_)
        return axes().toWorldPoint(fromB2(body_->GetPosition()));
    return gameObject().transform().position().xy();
}

float Rigidbody2D::rotation() const {
    if (body_)
        return body_->GetAngle() * kRad2Deg + axes().rotation;
    return gameObject().transform().rotation();
}

bool Rigidbody2D::isAwake() const {
    return body_ && body_->IsAwake();
}

void Rigidbody2D::wakeUp() {
    if (body_)
        body_->SetAwake(true);
}

bool Rigidbody2D::simulated() const {
    return body_ != nullptr;
}

// ---- sync with the transform ----

void Rigidbody2D::syncFromTransform(float dt) {
    stayedPut_ = false;
    if (!body_)
        return;
    if (type_ == BodyType::Static && staysPut())
        return;
    syncedAt_ = Transform::lastChangeStamp();
    if (type_ != BodyType::Static && writtenAt_ != 0 &&
        writtenAt_ == gameObject().transform().changeStamp() &&
        (world_->frameTreeAsWritten() || world_->placedInAxes(gameObject()))) {
        // Nothing touched it since the step wrote it, and its pose lives in its own transform:
        // the body is where the transform says, its shapes at the size they were synced to.
        for (Collider2D* c : colliders_)
            c->followLayer();
        return;
    }
    writtenAt_ = 0;  // read from the transforms: the next step's write tells again
    const WorldPose pose = world_->physicsPoseOf(gameObject());
    for (Collider2D* c : colliders_)
        c->sync(pose);
    if (!poseMoved(pose, lastPose_)) {
        if (type_ == BodyType::Static)
            stopCarrying();
        return;
    }
    if (!poseFinite(pose)) {
        if (!badPoseLogged_)
            Log::error("physics: '{}' has a non-finite placement; its body stays where it was",
                       gameObject().name());
        badPoseLogged_ = true;
        return;
    }
    badPoseLogged_ = false;
    if (type_ == BodyType::Static) {
        if (carryThisStep(pose, dt)) {
            lastPose_ = pose;
            return;
        }
        stopCarrying();  // a jump too far to carry
    }
    if (teleport(*body_, pose))
        world_->staticMoved(body_);
    lastPose_ = pose;
}

bool Rigidbody2D::staysPut() {
    // One walk up the transforms tells both whether the frame carries the body and whether
    // anything under the frame changed: on a board of hundreds of still pieces each costs a
    // look, nothing more.
    const PhysicsWorld::PlacementCheck check = world_->checkPlacement(gameObject(), syncedAt_);
    stayedPut_ = false;
    if (world_->axesMoved_ && !check.frameFixed) {
        // The world left a static body for its sync to re-place in the new axes.
        moveIntoAxes(*body_, world_->lastAxes_, axes());
        lastPose_ = axes().toPhysics(world_->lastAxes_.toWorld(lastPose_));
    }
    if (carried_ || !check.unchanged)
        return false;
    for (Collider2D* c : colliders_)
        c->followLayer();
    stayedPut_ = check.frameFixed;
    return true;
}

bool Rigidbody2D::carryThisStep(const WorldPose& pose, float dt) {
    if (body_->GetType() == b2_staticBody)
        switchBox2DType(*body_, b2_kinematicBody);  // Box2D moves no static body by velocity
    carried_ = carry(*body_, pose, dt);
    return carried_;
}

void Rigidbody2D::stopCarrying() {
    carried_ = false;
    if (body_->GetType() == b2_staticBody)
        return;
    body_->SetLinearVelocity(b2Vec2_zero);
    body_->SetAngularVelocity(0);
    switchBox2DType(*body_, b2_staticBody);
}

void Rigidbody2D::writeToTransform() {
    if (!body_ || type_ == BodyType::Static || !body_->IsAwake())
        return;
    WorldPose pose = lastPose_;
    pose.position = fromB2(body_->GetPosition());
    pose.rotation = body_->GetAngle() * kRad2Deg;
    if (!poseMoved(pose, lastPose_))
        return;
    // A body that carries others moves their parents: what the world found for those is stale.
    for (const GameObject* p = world_->parentMemo_.placedParent; p; p = p->parent()) {
        if (p == &gameObject()) {
            world_->parentMemo_.placedParent = nullptr;
            break;
        }
    }
    Transform& t = gameObject().transform();
    if (world_->placedInAxes(gameObject())) {
        t.setLocalPlacement(pose.position, pose.rotation);
        lastPose_ = pose;
        writtenAt_ = t.changeStamp();
        return;
    }
    const WorldPose inWorld = axes().toWorld(pose);
    t.setPlanePosition(inWorld.position);
    t.setRotation(inWorld.rotation);
    // The next sync compares the transform with this pose; what the transform reads back
    // differs from it by rounding only, far below what counts as a move. In turned axes the
    // way back rounds twice, so the pose is read back as the sync will read it.
    lastPose_ = axes() == PhysicsFrame{} ? pose : world_->physicsPoseOf(gameObject());
    writtenAt_ = 0;
}

const PhysicsFrame& Rigidbody2D::axes() const {
    static const PhysicsFrame identity;
    return world_ ? world_->axes() : identity;
}

void Rigidbody2D::changeAxes(const PhysicsFrame& from, const PhysicsFrame& to, bool reseatAll,
                             Vec2 undoTurn) {
    if (!body_)
        return;
    const b2Vec2 v = body_->GetLinearVelocity();
    if (type_ != BodyType::Static && to.rotation != from.rotation && (v.x != 0 || v.y != 0)) {
        const float c = undoTurn.x, s = undoTurn.y;
        body_->SetLinearVelocity(b2Vec2(v.x * c - v.y * s, v.x * s + v.y * c));
    }
    // Whatever the frame carries has moved past everything else: a sleeping body must see it.
    if (type_ != BodyType::Static)
        body_->SetAwake(true);
    if (!reseatAll && world_->isFrameFixed(gameObject()))
        return;
    moveIntoAxes(*body_, from, to);
    lastPose_ = to.toPhysics(from.toWorld(lastPose_));
}

}  // namespace engine
