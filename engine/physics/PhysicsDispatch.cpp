// The part of the physics world that runs game code: contact, trigger and break events,
// delivered after Box2D's step, when the world is unlocked.

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/physics/B2Convert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactBuffer.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TriggerAreas.h"
#include "engine/physics/TriggerTracker.h"
#include "engine/scene/GameObject.h"

namespace engine {

void PhysicsWorld::findTriggerOverlaps() {
    overlaps_.clear();
    triggerAreas_->findOverlaps(*world_, matrix_, movers_, overlaps_);
    std::sort(overlaps_.begin(), overlaps_.end());
    overlaps_.erase(std::unique(overlaps_.begin(), overlaps_.end()), overlaps_.end());
}

void PhysicsWorld::rememberDeparting(const Collider2D& collider) {
    if (!triggers_->involves(collider.colliderId()))
        return;
    Collision info;
    if (describe(collider.colliderId(), info))
        departed_[collider.colliderId()] = info;
}

bool PhysicsWorld::describe(std::uint32_t id, Collision& out) const {
    if (Collider2D* c = colliderById(id)) {
        GameObject& o = c->gameObject();
        out.other = Handle<GameObject>(&o);
        out.otherName = o.name();
        out.otherTag = o.tag();
        out.otherLayer = o.layer();
        out.point = c->fixture_ ? axes_.toWorldPoint(fromB2(c->fixture_->GetBody()->GetPosition()))
                                : o.transform().position().xy();
        return true;
    }
    for (const auto* map : {&departed_, &dispatching_}) {
        auto it = map->find(id);
        if (it != map->end()) {
            out = it->second;
            return true;
        }
    }
    return false;
}

Handle<GameObject> PhysicsWorld::receiverOf(std::uint32_t id) const {
    if (Collider2D* c = colliderById(id))
        return Handle<GameObject>(&c->gameObject());
    Collision info;
    return describe(id, info) ? info.other : Handle<GameObject>();
}

std::uint8_t PhysicsWorld::frequentHookOf(Hook hook) {
    using F = Component::FrequentHook;
    switch (hook) {
        case Hook::CollisionEnter:
            return F::CollisionEnter;
        case Hook::TriggerEnter:
            return F::TriggerEnter;
        case Hook::TriggerStay:
            return F::TriggerStay;
        case Hook::TriggerExit:
            return F::TriggerExit;
    }
    return 0;
}

namespace {
// Whether any component of the receiver may act on the hook; a pair whose two sides have
// none is not even described (most trigger pairs stay for many steps).
bool anyMayHandle(const GameObject* o, std::uint8_t hook) {
    return o && o->anyMayHandle(hook);
}
}  // namespace

void PhysicsWorld::deliver(const Handle<GameObject>& receiver, const Collision& info, Hook hook) {
    if (!receiver)
        return;
    const std::uint8_t frequent = frequentHookOf(hook);
    // Handlers may add, remove and destroy components: work on handles taken beforehand.
    // Deliveries never nest (a handler cannot step the world), so one buffer serves them all.
    std::vector<Handle<Component>>& targets = receivers_;
    targets.clear();
    for (const auto& c : receiver->components()) {
        if (c->mayHandle(frequent))
            targets.emplace_back(c.get());
    }
    for (const Handle<Component>& h : targets) {
        Component* c = h.get();
        if (!c || !c->isActiveAndEnabled())
            continue;
        switch (hook) {
            case Hook::CollisionEnter:
                c->onCollisionEnter(info);
                break;
            case Hook::TriggerEnter:
                c->onTriggerEnter(info);
                break;
            case Hook::TriggerStay:
                c->onTriggerStay(info);
                break;
            case Hook::TriggerExit:
                c->onTriggerExit(info);
                break;
        }
    }
}

void PhysicsWorld::deliverPair(std::uint32_t a, std::uint32_t b, Vec2 point, Hook hook) {
    // Handles and descriptions are made only for the sides that listen: inside the play zone
    // most pairs stay for many steps and are heard by the element alone.
    const std::uint8_t frequent = frequentHookOf(hook);
    Collider2D* const ca = colliderById(a);
    Collider2D* const cb = colliderById(b);
    // The common case, both sides here and neither listening, is settled before any handle is
    // made.
    if (ca && cb && !anyMayHandle(&ca->gameObject(), frequent) &&
        !anyMayHandle(&cb->gameObject(), frequent))
        return;
    const Handle<GameObject> gone;
    const Handle<GameObject> departedA = ca ? gone : receiverOf(a);
    const Handle<GameObject> departedB = cb ? gone : receiverOf(b);
    GameObject* const objectA = ca ? &ca->gameObject() : departedA.get();
    GameObject* const objectB = cb ? &cb->gameObject() : departedB.get();
    const bool toA = anyMayHandle(objectA, frequent), toB = anyMayHandle(objectB, frequent);
    if (!toA && !toB)
        return;
    // Each side hears about the other.
    Collision aboutA, aboutB;
    if ((toB && !describe(a, aboutA)) || (toA && !describe(b, aboutB)))
        return;
    if (hook == Hook::CollisionEnter)
        aboutA.point = aboutB.point = point;
    // Taken before any handler runs: a handler of one side may destroy the other.
    const Handle<GameObject> receiverB = toB ? Handle<GameObject>(objectB) : gone;
    if (toA)
        deliver(Handle<GameObject>(objectA), aboutB, hook);
    if (toB)
        deliver(receiverB, aboutA, hook);
}

void PhysicsWorld::dispatchContacts() {
    contacts_->collect(begins_);
    // Handlers may step nothing but may change anything else; `begins_` is ours alone.
    const std::vector<ContactBegin> begins = begins_;
    for (const ContactBegin& c : begins)
        deliverPair(c.a, c.b, axes_.toWorldPoint(c.point), Hook::CollisionEnter);
}

void PhysicsWorld::dispatchTriggers() {
    // Colliders that leave during these handlers exit at the next step: keep them apart.
    dispatching_.swap(departed_);
    departed_.clear();
    triggers_->update(overlaps_, triggerEvents_);
    // Handlers cannot step the world, which alone refills the list: it is walked as it is.
    for (const TriggerEvent& e : triggerEvents_) {
        const Hook hook = e.kind == TriggerEvent::Kind::Enter  ? Hook::TriggerEnter
                          : e.kind == TriggerEvent::Kind::Stay ? Hook::TriggerStay
                                                               : Hook::TriggerExit;
        deliverPair(e.a, e.b, {}, hook);
    }
    dispatching_.clear();
}

void PhysicsWorld::dispatchBreaks() {
    std::vector<Handle<DistanceJoint2D>> breaks;
    breaks.swap(breaks_);
    for (const auto& h : breaks) {
        if (DistanceJoint2D* j = h.get())
            j->onBreak.invoke(*j);
    }
}

Collider2D* PhysicsWorld::overlapPoint(Vec2 world, std::uint32_t layerMask,
                                       bool includeTriggers) const {
    if (!finite(world))
        return nullptr;
    const b2Vec2 point = toB2(axes_.toPhysicsPoint(world));
    Collider2D* best = nullptr;
    float bestZ = 0;
    for (Collider2D* c : colliders_) {
        if (!c->fixture_ || (!includeTriggers && c->trigger_))
            continue;
        const int layer = c->gameObject().layer();
        if (!((layerMask >> layer) & 1u) || !c->fixture_->TestPoint(point))
            continue;
        const float z = c->gameObject().transform().position().z;
        if (!best || z < bestZ || (z == bestZ && c->colliderId() < best->colliderId())) {
            best = c;
            bestZ = z;
        }
    }
    return best;
}

GameObject* PhysicsWorld::objectAt(Vec2 world) const {
    Collider2D* c = overlapPoint(world);
    return c ? &c->gameObject() : nullptr;
}

}  // namespace engine
