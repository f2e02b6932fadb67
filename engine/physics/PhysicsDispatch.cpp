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
#include "engine/physics/TriggerTracker.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// Box2D's static bodies (colliders without a body) and the bodies the game calls static, which
// Box2D sees as kinematic so that they can be carried.
bool standsStill(b2Body& body) {
    if (body.GetType() == b2_staticBody)
        return true;
    const auto* rb = reinterpret_cast<const Rigidbody2D*>(body.GetUserData().pointer);
    return rb && rb->bodyType() == BodyType::Static;
}

// Box2D's general overlap test, with the common case of two circles (the play zone and an
// element) worked out directly: the same answer for a fraction of the cost.
bool overlap(const b2Shape& a, const b2Shape& b, const b2Transform& ta, const b2Transform& tb) {
    if (a.GetType() != b2Shape::e_circle || b.GetType() != b2Shape::e_circle)
        return b2TestOverlap(&a, 0, &b, 0, ta, tb);
    const auto& ca = static_cast<const b2CircleShape&>(a);
    const auto& cb = static_cast<const b2CircleShape&>(b);
    const float gap = b2Distance(b2Mul(ta, ca.m_p), b2Mul(tb, cb.m_p)) - ca.m_radius - cb.m_radius;
    return gap < 10.0f * b2_epsilon;
}

// Collects the shapes overlapping one trigger, for the world's trigger pass.
class TriggerQuery : public b2QueryCallback {
public:
    TriggerQuery(b2Fixture& trigger, const CollisionMatrix& matrix, std::vector<std::uint64_t>& out)
        : trigger_(trigger), matrix_(matrix), out_(out) {
        self_ = reinterpret_cast<Collider2D*>(trigger.GetUserData().pointer);
    }

    bool ReportFixture(b2Fixture* f) override {
        auto* other = reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
        b2Body* a = trigger_.GetBody();
        b2Body* b = f->GetBody();
        if (!other || other == self_ || a == b)
            return true;
        // As with solid contacts, two bodies that never move never meet.
        if (standsStill(*a) && standsStill(*b))
            return true;
        if (!matrix_.collides(self_->gameObject().layer(), other->gameObject().layer()))
            return true;
        if (overlap(*trigger_.GetShape(), *f->GetShape(), a->GetTransform(), b->GetTransform()))
            out_.push_back(ContactBuffer::key(self_->colliderId(), other->colliderId()));
        return true;
    }

private:
    b2Fixture& trigger_;
    const CollisionMatrix& matrix_;
    std::vector<std::uint64_t>& out_;
    Collider2D* self_ = nullptr;
};

}  // namespace

void PhysicsWorld::findTriggerOverlaps() {
    overlaps_.clear();
    for (Collider2D* c : colliders_) {
        if (!c->fixture_ || !c->trigger_)
            continue;
        TriggerQuery query(*c->fixture_, matrix_, overlaps_);
        world_->QueryAABB(&query, c->fixture_->GetAABB(0));
    }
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
        out.point = c->fixture_ ? fromB2(c->fixture_->GetBody()->GetPosition())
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
    if (!o)
        return false;
    for (const auto& c : o->components()) {
        if (c->mayHandle(hook))
            return true;
    }
    return false;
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
        deliverPair(c.a, c.b, c.point, Hook::CollisionEnter);
}

void PhysicsWorld::dispatchTriggers() {
    // Colliders that leave during these handlers exit at the next step: keep them apart.
    dispatching_.swap(departed_);
    departed_.clear();
    triggers_->update(overlaps_, triggerEvents_);
    const std::vector<TriggerEvent> events = triggerEvents_;
    for (const TriggerEvent& e : events) {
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
    Collider2D* best = nullptr;
    float bestZ = 0;
    for (Collider2D* c : colliders_) {
        if (!c->fixture_ || (!includeTriggers && c->trigger_))
            continue;
        const int layer = c->gameObject().layer();
        if (!((layerMask >> layer) & 1u) || !c->fixture_->TestPoint(toB2(world)))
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
