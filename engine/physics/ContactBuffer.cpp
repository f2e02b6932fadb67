/*
 * Turns Box2D's begin and end callbacks into one report per pair of colliders. Both callbacks go
 * through pairOf(), which finds or makes the pair's entry and queues its key in dirty_ once; they
 * adjust the touching count, and collect() then settles only the queued pairs.
 */
#include "engine/physics/ContactBuffer.h"

#include <box2d/b2_collision.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "engine/physics/B2Convert.h"
#include "engine/physics/Collider2D.h"

namespace engine {

ContactBuffer::Pair* ContactBuffer::pairOf(b2Contact* contact, std::uint64_t& keyOut) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    if (fa->IsSensor() || fb->IsSensor())
        return nullptr;  // trigger overlaps are found by the world's own pass
    auto* ca = reinterpret_cast<Collider2D*>(fa->GetUserData().pointer);
    auto* cb = reinterpret_cast<Collider2D*>(fb->GetUserData().pointer);
    if (!ca || !cb)
        return nullptr;
    keyOut = key(ca->colliderId(), cb->colliderId());
    Pair& p = pairs_[keyOut];
    if (!p.dirty) {
        p.dirty = true;
        dirty_.push_back(keyOut);
    }
    return &p;
}

void ContactBuffer::BeginContact(b2Contact* contact) {
    std::uint64_t k = 0;
    Pair* p = pairOf(contact, k);
    if (!p)
        return;
    ++p->touching;
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    // With no manifold points wm.points[0] is not filled in, so the midpoint between the two
    // bodies stands in.
    if (contact->GetManifold()->pointCount > 0) {
        p->point = fromB2(wm.points[0]);
    } else {
        p->point = fromB2(0.5f * (contact->GetFixtureA()->GetBody()->GetPosition() +
                                  contact->GetFixtureB()->GetBody()->GetPosition()));
    }
}

void ContactBuffer::EndContact(b2Contact* contact) {
    std::uint64_t k = 0;
    if (Pair* p = pairOf(contact, k))
        --p->touching;
}

void ContactBuffer::collect(std::vector<ContactBegin>& out) {
    out.clear();
    for (std::uint64_t k : dirty_) {
        auto it = pairs_.find(k);
        if (it == pairs_.end())
            continue;
        Pair& p = it->second;
        p.dirty = false;
        // Judged by the final count: a pair that began and ended since the last call is erased
        // without a report.
        if (p.touching > 0 && !p.reported) {
            p.reported = true;
            // The key holds the smaller id in its upper half: ids 7 and 3 give 3 << 32 | 7,
            // unpacked as a = 3, b = 7.
            out.push_back(
                {static_cast<std::uint32_t>(k >> 32), static_cast<std::uint32_t>(k), p.point});
        } else if (p.touching <= 0) {
            pairs_.erase(it);
        }
    }
    dirty_.clear();
}

}  // namespace engine
