#pragma once

// The Box2D callbacks of a PhysicsWorld other than contacts. Internal to engine/physics.

#include <box2d/b2_world_callbacks.h>

namespace engine {

class PhysicsWorld;

/// Filters new contacts by the layer matrix (and leaves sensors to the world's own trigger
/// pass), and clears our pointers to joints and fixtures that Box2D destroys implicitly along
/// with a body. Neither runs game code: both may be called inside b2World::Step.
class WorldHooks : public b2ContactFilter, public b2DestructionListener {
public:
    /// Hooks for `world`, which owns them.
    explicit WorldHooks(PhysicsWorld& world) : world_(world) {}

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;

private:
    PhysicsWorld& world_;
};

}  // namespace engine
