#pragma once

// The trigger shapes of a world, kept out of Box2D's broad phase. Internal to engine/physics.
//
// Box2D would keep a sensor in its broad phase and test it against every shape that moves at
// every step, only for our contact filter to refuse each pair: a play zone covering the whole
// board made each of those tests walk a tree it had spoiled. Here a trigger's shape sits on a
// disabled body of its own (no broad-phase proxy), placed where its object or its body is, and
// in a small tree of the triggers alone; the world's trigger pass asks Box2D for the solid
// shapes under each moving trigger, this tree for the still triggers over each moving solid
// shape (a still trigger never meets a still solid), and this tree for the other triggers.

#include <box2d/b2_dynamic_tree.h>

#include <cstdint>
#include <vector>

class b2Body;
class b2World;

namespace engine {

class Collider2D;
class CollisionMatrix;
class Rigidbody2D;

class TriggerAreas {
public:
    /// Puts a trigger collider (with its shape made) into the tree.
    void add(Collider2D& trigger);
    /// Takes it out; nothing happens for one that is not in.
    void remove(Collider2D& trigger);

    /// Appends the pair keys of every trigger overlapping a shape of `world` or another trigger;
    /// `movers` holds every body of `world` that is not static to the game.
    void findOverlaps(b2World& world, const CollisionMatrix& matrix,
                      const std::vector<Rigidbody2D*>& movers, std::vector<std::uint64_t>& out);

    /// Bounds of the trigger's shape as placed now.
    static b2AABB boundsOf(const Collider2D& trigger);

private:
    /// Places every trigger where its body now is, notes its bounds and refits the tree.
    void place();
    /// The pairs of the still triggers with the moving shapes, for a world of a few triggers.
    void stillsOverMovers(const CollisionMatrix& matrix, const std::vector<Rigidbody2D*>& movers,
                          std::vector<std::uint64_t>& out);

    struct StillTrigger {
        const Collider2D* trigger;
        b2AABB bounds;
        const b2Body* body;    // the one it is carried on, if any
        std::uint32_t layers;  // the layers it meets
        bool circle;           // then its centre and radius, as placed now:
        b2Vec2 centre;
        float radius;
    };

    b2DynamicTree tree_;
    std::vector<Collider2D*> triggers_;
    std::vector<b2AABB> bounds_;        // of triggers_, as placed by the last place()
    std::vector<StillTrigger> stills_;  // of the current step, see stillsOverMovers
};

}  // namespace engine
