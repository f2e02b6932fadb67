#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/B2Convert.h"
#include "engine/physics/BodySync.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactBuffer.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TriggerAreas.h"
#include "engine/physics/TriggerTracker.h"
#include "engine/physics/WorldHooks.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {

PhysicsWorld::PhysicsWorld(Engine& engine)
    : engine_(engine),
      contacts_(std::make_unique<ContactBuffer>()),
      triggers_(std::make_unique<TriggerTracker>()),
      triggerAreas_(std::make_unique<TriggerAreas>()),
      hooks_(std::make_unique<WorldHooks>(*this)),
      world_(std::make_unique<b2World>(b2Vec2(0, 0))) {
    // Box2D keeps these as raw pointers. Their owners are declared before world_, so they are
    // still alive whenever it can call them.
    world_->SetContactListener(contacts_.get());
    world_->SetContactFilter(hooks_.get());
    world_->SetDestructionListener(hooks_.get());
    engine_.addSystem(this);
    if (engine_.service<PhysicsWorld>())
        Log::warning("a second PhysicsWorld replaces the engine's physics service");
    engine_.setService<PhysicsWorld>(this);
    engine_.setService<PointQuery>(this);
}

PhysicsWorld::~PhysicsWorld() {
    engine_.removeSystem(this);
    // A later PhysicsWorld may have taken the service over; its registration must survive our
    // destruction.
    if (engine_.service<PhysicsWorld>() == this)
        engine_.setService<PhysicsWorld>(nullptr);
    if (engine_.service<PointQuery>() == static_cast<PointQuery*>(this))
        engine_.setService<PointQuery>(nullptr);
    // The components outlive us (the engine destroys them later): they must forget every Box2D
    // pointer before the b2World frees the memory behind them.
    for (Rigidbody2D* b : bodies_)
        b->detachFromWorld();
    for (Collider2D* c : colliders_)
        c->detachFromWorld();
    for (DistanceJoint2D* j : joints_)
        j->detachFromWorld();
    world_->SetContactListener(nullptr);
    world_->SetDestructionListener(nullptr);
    world_.reset();
}

Vec2 PhysicsWorld::gravity() const {
    return gravity_;
}

void PhysicsWorld::setGravity(Vec2 gravity) {
    if (!finite(gravity)) {
        Log::error("physics: gravity must be finite");
        return;
    }
    gravity_ = gravity;
    // gravity_ stays in world axes while Box2D gets it turned into the simulation's. With axes
    // rotated 90 degrees, (0, -10) becomes (-10, 0).
    world_->SetGravity(toB2(axes_.toPhysicsDirection(gravity)));
    // Box2D does not apply gravity to sleeping bodies, so resting ones would ignore the new value
    // until something touched them.
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
        b->SetAwake(true);
}

void PhysicsWorld::setLayerCollision(int a, int b, bool collide) {
    if (!matrix_.set(a, b, collide)) {
        Log::error("physics: layer pair ({}, {}) refused: layers are 0 to 31", a, b);
        return;
    }
    // Box2D remembers the filter result of existing contacts; without this the new matrix would
    // apply to new pairs only.
    refilter();
}

void PhysicsWorld::refilter() {
    for (Collider2D* c : colliders_) {
        if (c->fixture_)
            c->fixture_->Refilter();
    }
}

void PhysicsWorld::setSolverIterations(int velocity, int position) {
    if (velocity < 1 || position < 1) {
        Log::error("physics: solver iterations must be at least 1 (got {}, {})", velocity,
                   position);
        return;
    }
    velocityIterations_ = velocity;
    positionIterations_ = position;
}

void PhysicsWorld::setAllowSleeping(bool allow) {
    // Turning sleep off also wakes every sleeping body, which Box2D does itself.
    world_->SetAllowSleeping(allow);
}

int PhysicsWorld::bodyCount() const {
    return world_->GetBodyCount();
}
int PhysicsWorld::jointCount() const {
    return world_->GetJointCount();
}
int PhysicsWorld::touchingContactCount() const {
    int n = 0;
    // Box2D's list also holds pairs whose bounding boxes overlap while the shapes are still apart,
    // hence the IsTouching test.
    for (const b2Contact* c = world_->GetContactList(); c; c = c->GetNext())
        n += c->IsTouching() ? 1 : 0;
    return n;
}

// ---- bodies and registries ----

b2Body* PhysicsWorld::createStaticBody(const WorldPose& pose, void* owner) {
    b2BodyDef def;
    // The pose is expected in the simulation's axes. A non-finite one falls back to the origin
    // with no rotation, because Box2D cannot work with such numbers.
    def.type = b2_staticBody;
    def.position = toB2(poseFinite(pose) ? pose.position : Vec2{});
    def.angle = poseFinite(pose) ? pose.rotation * kDeg2Rad : 0.0f;
    def.userData.pointer = reinterpret_cast<uintptr_t>(owner);
    return world_->CreateBody(&def);
}

b2Body* PhysicsWorld::createTriggerBody(const WorldPose& pose) {
    b2Body* body = createStaticBody(pose, nullptr);
    body->SetEnabled(false);
    return body;
}

void PhysicsWorld::destroyBody(b2Body* body) {
    if (!body)
        return;
    // movedStatics_ holds raw pointers until the next sync, so the body must leave it before its
    // memory is released.
    std::erase(movedStatics_, body);
    world_->DestroyBody(body);
}

b2Body* PhysicsWorld::groundBody() {
    // Made on first use, at the point where the world's origin lies in the current axes.
    if (!ground_)
        ground_ = createStaticBody(axes_.toPhysics(WorldPose{}), nullptr);
    return ground_;
}

// Swap-and-pop keeps removal constant-time; each element remembers its index.
template <typename T>
void PhysicsWorld::addTo(std::vector<T*>& list, T* item) {
    item->registryIndex_ = list.size();
    list.push_back(item);
}
template <typename T>
void PhysicsWorld::removeFrom(std::vector<T*>& list, T* item) {
    const std::size_t i = item->registryIndex_;
    // The index may be stale or never set, so it counts only if the slot really holds this item.
    // That makes removing an absent item harmless.
    if (i >= list.size() || list[i] != item)
        return;
    // Removing A from [A, B, C] moves C to slot 0, gives it index 0 and leaves [C, B]. If the item
    // is itself the last, it is assigned to itself and popped.
    list[i] = list.back();
    list[i]->registryIndex_ = i;
    list.pop_back();
}

void PhysicsWorld::add(Rigidbody2D* body) {
    addTo(bodies_, body);
    // New bodies start unsettled so that the next sync places them.
    body->settled_ = false;
    body->syncIndex_ = unsettled_.size();
    unsettled_.push_back(body);
    if (body->bodyType() != BodyType::Static)
        addMover(body);
}
void PhysicsWorld::remove(Rigidbody2D* body) {
    if (body->registryIndex_ >= bodies_.size() || bodies_[body->registryIndex_] != body)
        return;
    // Brings the body into unsettled_ first, so that syncIndex_ below is an index into that list
    // whichever one it was in.
    unsettle(body);
    const std::size_t i = body->syncIndex_;
    unsettled_[i] = unsettled_.back();
    unsettled_[i]->syncIndex_ = i;
    unsettled_.pop_back();
    removeFrom(bodies_, body);
    removeMover(body);
}
void PhysicsWorld::typeChanged(Rigidbody2D* body, BodyType was) {
    if (body->registryIndex_ >= bodies_.size() || bodies_[body->registryIndex_] != body)
        return;  // not in this world
    // Runs after the type has changed. Call it only for a real change: Static to Static would list
    // the body as a mover.
    if (was == BodyType::Static)
        addMover(body);
    else if (body->bodyType() == BodyType::Static)
        removeMover(body);
}
void PhysicsWorld::addMover(Rigidbody2D* body) {
    body->moverIndex_ = movers_.size();
    movers_.push_back(body);
}
void PhysicsWorld::removeMover(Rigidbody2D* body) {
    const std::size_t i = body->moverIndex_;
    // Static bodies are not listed, and remove() relies on this check to pass them by.
    if (i >= movers_.size() || movers_[i] != body)
        return;
    movers_[i] = movers_.back();
    movers_[i]->moverIndex_ = i;
    movers_.pop_back();
}
void PhysicsWorld::add(Collider2D* collider) {
    // Ids grow and are not reused on removal, so a lower id means an older collider; overlapPoint
    // settles ties in z that way.
    collider->id_ = nextColliderId_++;
    colliderById_[collider->id_] = collider;
    addTo(colliders_, collider);
}
void PhysicsWorld::remove(Collider2D* collider) {
    colliderById_.erase(collider->id_);
    removeFrom(colliders_, collider);
    removeOwnBodied(collider);
}
void PhysicsWorld::addOwnBodied(Collider2D* collider) {
    collider->ownBodiedIndex_ = ownBodied_.size();
    ownBodied_.push_back(collider);
}
void PhysicsWorld::removeOwnBodied(Collider2D* collider) {
    const std::size_t i = collider->ownBodiedIndex_;
    if (i >= ownBodied_.size() || ownBodied_[i] != collider)
        return;
    ownBodied_[i] = ownBodied_.back();
    ownBodied_[i]->ownBodiedIndex_ = i;
    ownBodied_.pop_back();
}
void PhysicsWorld::add(DistanceJoint2D* joint) {
    addTo(joints_, joint);
}
void PhysicsWorld::remove(DistanceJoint2D* joint) {
    removeFrom(joints_, joint);
}

Collider2D* PhysicsWorld::colliderById(std::uint32_t id) const {
    auto it = colliderById_.find(id);
    return it == colliderById_.end() ? nullptr : it->second;
}

void PhysicsWorld::queueBreak(DistanceJoint2D* joint) {
    // Queued as a handle, since the joint may be destroyed before dispatchBreaks runs at the end
    // of the step.
    breaks_.emplace_back(joint);
}

// ---- stepping ----

void PhysicsWorld::syncTransforms(float dt) {
    // Axes come first because the poses synced below are expressed in them.
    updateAxes();
    syncBodies(dt);
    for (Collider2D* c : ownBodied_) {
        if (!c->body_)  // a body's own shapes were synced with it
            c->sync();
    }
    // Joints wait until bodies and colliders are in place.
    for (DistanceJoint2D* j : joints_) {
        if (j->wantsBuild())
            j->build();
    }
    wakeSleepersUnderMovedStatics();
    // Cleared last: the syncs above still need to know that the axes moved or that poses must be
    // redone.
    reposeAll_ = false;
    axesMoved_ = false;
}

void PhysicsWorld::syncBodies(float dt) {
    if (!settledHold()) {
        // unsettle() pops from settled_, so each pass shortens the list.
        while (!settled_.empty())
            unsettle(settled_.back());
    }
    const GameObject* frame = frameObject_.get();
    settledFrame_ = frame;
    // Read before the bodies are synced. With a stamp of 41, a later change below the frame
    // stamped 42 makes settledHold() false at the next sync.
    settledAt_ = Transform::lastChangeStamp();
    for (std::size_t i = 0; i < unsettled_.size();) {
        Rigidbody2D* b = unsettled_[i];
        b->syncFromTransform(dt);
        if (frame && b->stayedPut_)
            settle(i);  // another body has taken its place at i
        else
            ++i;
    }
}

bool PhysicsWorld::settledHold() const {
    const GameObject* frame = frameObject_.get();
    // Without a frame nothing may stay settled. The frame's own movement is no reason to release
    // bodies, since those it carries keep still in its axes.
    return frame && frame == settledFrame_ && !reposeAll_ &&
           frame->transform().descendantChangeStamp() <= settledAt_;
}

void PhysicsWorld::settle(std::size_t unsettledIndex) {
    Rigidbody2D* b = unsettled_[unsettledIndex];
    unsettled_[unsettledIndex] = unsettled_.back();
    unsettled_[unsettledIndex]->syncIndex_ = unsettledIndex;
    unsettled_.pop_back();
    b->settled_ = true;
    // Must follow the swap above: when b was the last element, the swap wrote unsettledIndex into
    // its syncIndex_. unsettle() keeps the same order.
    b->syncIndex_ = settled_.size();
    settled_.push_back(b);
}

void PhysicsWorld::unsettle(Rigidbody2D* body) {
    if (!body->settled_)
        return;
    const std::size_t i = body->syncIndex_;
    settled_[i] = settled_.back();
    settled_[i]->syncIndex_ = i;
    settled_.pop_back();
    body->settled_ = false;
    body->syncIndex_ = unsettled_.size();
    unsettled_.push_back(body);
}

void PhysicsWorld::fixedStep(Engine&, float dt) {
    step(dt);
}

void PhysicsWorld::step(float dt) {
    // Written as a negation so that NaN is refused along with zero and negative lengths.
    if (!(dt > 0) || !std::isfinite(dt))
        return;
    // Still set while events are delivered, so a handler calling step() ends up here instead of
    // nesting deliveries, which share buffers.
    if (stepping_) {
        Log::error("physics: a step was asked for from inside a physics event; ignored");
        return;
    }
    stepping_ = true;
    // Resets the flag on every way out, including an exception from a handler; otherwise later
    // steps would all be refused.
    struct Release {
        bool& flag;
        ~Release() { flag = false; }
    } release{stepping_};
    syncTransforms(dt);
    world_->Step(dt, velocityIterations_, positionIterations_);
    // Done before any dispatch, so handlers read transforms that already show this step's
    // movement.
    writeBack();
    findTriggerOverlaps();
    // Everything below may run game code, which may change anything: the world is unlocked.
    dispatchContacts();
    // Uses the overlaps gathered before the contact handlers ran, so a collider those handlers
    // removed may still be reported on, from its remembered description.
    dispatchTriggers();
    dispatchBreaks();
}

void PhysicsWorld::writeBack() {
    // Static bodies are never written back.
    parentMemo_ = {};
    parentMemo_.on = true;
    for (Rigidbody2D* b : movers_)
        b->writeToTransform();
    parentMemo_.on = false;
    const GameObject* frame = frameObject_.get();
    writtenFrameTree_ = frame ? frame->transform().descendantChangeStamp() : 0;
}

bool PhysicsWorld::frameTreeAsWritten() const {
    const GameObject* frame = frameObject_.get();
    return frame && writtenFrameTree_ != 0 && !reposeAll_ && frameScale_ == Vec2{1, 1} &&
           frame->transform().descendantChangeStamp() == writtenFrameTree_;
}

}  // namespace engine
