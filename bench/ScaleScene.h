#pragma once

// The `scale` scenario: a turning board of docked static circles under one parent, flying
// dynamic circles launched at it again and again, and a trigger area over the whole board.
// Built once through the engine and once in Box2D alone, from the same layout.

#include <memory>
#include <vector>

#include "engine/core/Math.h"

class b2World;
class b2Body;

namespace engine {
class Engine;
class PhysicsWorld;
}  // namespace engine

namespace bench {

constexpr float kStep = 0.02f;
constexpr float kTurnPerStep = 2.0f;  // degrees
constexpr int kRelaunchPeriod = 90;   // steps between two launches of one flyer

/// Where the bodies of a scenario of `count` bodies start: half docked, half flying.
struct ScaleLayout {
    explicit ScaleLayout(int count);
    std::vector<engine::Vec2> docked;  // local to the board's centre
    std::vector<engine::Vec2> spawns;
    /// The launch velocity of the flyer starting at `spawn`.
    static engine::Vec2 launchVelocity(engine::Vec2 spawn);
};

/// The scenario on the engine: physics world, objects and components.
class EngineScale {
public:
    explicit EngineScale(int count);
    ~EngineScale();
    /// One engine frame holding exactly one fixed step.
    void frame();
    int bodyCount() const;

private:
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::PhysicsWorld> world_;
};

/// The same bodies in a bare b2World: the board moved with SetTransform, then Step.
class RawScale {
public:
    explicit RawScale(int count);
    ~RawScale();
    void step();
    int bodyCount() const;

private:
    std::unique_ptr<b2World> world_;
    std::vector<b2Body*> docked_;
    std::vector<engine::Vec2> dockedLocal_;
    std::vector<b2Body*> flyers_;
    std::vector<engine::Vec2> spawns_;
    float angle_ = 0;
    long steps_ = 0;
};

}  // namespace bench
