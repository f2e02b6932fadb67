#pragma once

// Records Box2D contacts while the world is locked; the world reports them after the step.
// Internal to engine/physics.

#include <box2d/b2_world_callbacks.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// A contact between two colliders that began since the last collection.
struct ContactBegin {
    std::uint32_t a = 0, b = 0;  // collider ids, a < b
    Vec2 point;
};

/// Counts touching Box2D contacts per pair of colliders. A pair is reported once when it starts
/// touching; a contact that Box2D drops and makes again between two collections (a body type
/// switch, a rebuilt fixture) is the same contact and is not reported again.
class ContactBuffer : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    /// Replaces `out` with the pairs that began touching since the last call, in the order
    /// Box2D reported them.
    void collect(std::vector<ContactBegin>& out);

    /// One key for the pair of colliders `a` and `b`, whichever order they come in.
    static std::uint64_t key(std::uint32_t a, std::uint32_t b) {
        return a < b ? (std::uint64_t{a} << 32) | b : (std::uint64_t{b} << 32) | a;
    }

private:
    struct Pair {
        int touching = 0;
        bool reported = false;
        bool dirty = false;
        Vec2 point;
    };
    Pair* pairOf(b2Contact* contact, std::uint64_t& keyOut);

    std::unordered_map<std::uint64_t, Pair> pairs_;
    std::vector<std::uint64_t> dirty_;
};

}  // namespace engine
