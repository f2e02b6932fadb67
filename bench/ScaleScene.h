#pragma once

// The `scale` scenario: a turning board of docked circles under one parent, built as the game
// builds its board (what touches the dock is static; what touches only other elements is
// dynamic and held by a distance joint to each element it touches, at the game's element size),
// flying dynamic circles launched at it again and again, and a trigger area over the whole board.
// Built once through the engine (set up as the gameplay scene sets up its physics) and once in
// Box2D alone, from the same layout.

#include <memory>
#include <utility>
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
constexpr float kTurnPerStep = 2.0f;    // degrees
constexpr int kRelaunchPeriod = 90;     // steps between two launches of one flying element
constexpr int kScaleWarmUpSteps = 200;  // past the first launches, into a steady board
/// The engine's frame may cost at most this much more than the Box2D twin doing the same work.
constexpr double kEngineOverBox2DGoal = 1.3;

/// The two loads: a board as the game has one, and a crowd of flying elements that never land.
enum class Flyers {
    /// All but kBoardFlyers elements are docked; the flying elements land: the first touch of the
    /// board
    /// takes one off, as an element of the game docks and its group is cleared, and it is
    /// launched again from its start at the next step. The board keeps its size and shape.
    Land,
    /// Half the elements are docked, half fly and never land: they bounce and are pressed
    /// against the board until their next launch, once a period, so they crowd the board ever
    /// more densely as it grows (a load the game never has, where the first touch docks).
    Bounce,
};

/// Elements in the air at once on a board of the game: its beat sends a few at a time.
constexpr int kBoardFlyers = 8;

/// When one flying element is launched: first at its turn in the launch rota; after that a landing
/// flying element as soon as it has landed, a bouncing one once a period.
class LaunchSchedule {
public:
    LaunchSchedule(std::size_t index, Flyers mode) : index_(index), mode_(mode) {}
    /// Asked once a step; true: launch it now.
    bool due(long step, bool landed);

private:
    std::size_t index_;
    Flyers mode_;
    bool launched_ = false;
};

/// Where the bodies of a scenario of `count` bodies start, docked or flying as `flyers` says.
struct ScaleLayout {
    ScaleLayout(int count, Flyers flyers);
    std::vector<engine::Vec2> docked;  // local to the board's centre
    std::vector<bool> onDock;          // of docked: touches the dock, so static
    /// The docked elements that touch, by their places in `docked` (never two on the dock).
    std::vector<std::pair<std::size_t, std::size_t>> joints;
    std::vector<engine::Vec2> spawns;
    /// The radius of the board of docked elements.
    float edge = 0;
    /// The radius of the trigger area over the board.
    float zoneRadius = 0;
    /// The launch velocity of the flying element starting at `spawn`.
    static engine::Vec2 launchVelocity(engine::Vec2 spawn);
    /// Whether flying element `index` has its turn in the launch rota at step `step`.
    static bool launchesAt(long step, std::size_t index);
};

/// The scenario on the engine: physics world, objects and components.
class EngineScale {
public:
    EngineScale(int count, Flyers flyers);
    ~EngineScale();
    /// One engine frame holding exactly one fixed step.
    void frame();
    int bodyCount() const;

private:
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::PhysicsWorld> world_;
};

/// The same bodies and joints in a bare b2World, simulated as the engine simulates them: in the
/// board's axes, where what touches the dock is a static body that never moves and the joined
/// elements keep their places; each step the flying elements are moved into the axes the board has
/// turned to (position, angle and velocity), the joined elements' velocities turn with them and
/// they wake, then Step.
class RawScale {
public:
    RawScale(int count, Flyers flyers);
    ~RawScale();
    void step();
    int bodyCount() const;

private:
    class Landings;
    struct Flyer {
        Flyer(std::size_t index, Flyers mode) : schedule(index, mode) {}
        LaunchSchedule schedule;
        b2Body* body = nullptr;
        engine::Vec2 spawn;
        bool landed = false;
    };
    void launch(Flyer& f);
    /// Turns the simulation's axes with the board: each flying element keeps its place and motion
    /// in the world.
    void turnAxes();

    std::unique_ptr<b2World> world_;
    std::unique_ptr<Landings> landings_;
    std::vector<Flyer> flyers_;
    std::vector<b2Body*> joined_;  // the board's dynamic bodies
    float angle_ = 0;
    long steps_ = 0;
};

}  // namespace bench
