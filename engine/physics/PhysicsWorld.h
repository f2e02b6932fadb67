#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/PhysicsFrame.h"
#include "engine/physics/WorldPose.h"
#include "engine/scene/Collision.h"
#include "engine/scene/EngineSystem.h"
#include "engine/scene/PointQuery.h"

class b2Body;
class b2World;

namespace engine {

class Collider2D;
class ContactBuffer;
class DistanceJoint2D;
class Engine;
class GameObject;
class Component;
class Rigidbody2D;
enum class BodyType;
class TriggerAreas;
class TriggerTracker;
class WorldHooks;
struct ContactBegin;
struct TriggerEvent;

/// The 2D physics world of an engine (over Box2D). It registers itself as a system and as the
/// engine's PhysicsWorld and PointQuery services when made, and removes them when destroyed;
/// make it before
/// the objects that use it (components look for it when they are created) and destroy it
/// before the engine.
///
/// Each engine fixed step it places every body whose transform moved (a static body under a
/// turning parent follows it; a dynamic one is carried along), steps Box2D once with the fixed
/// delta, writes moving bodies back into their transforms, and only then, with Box2D unlocked,
/// delivers the step's events to every active component of the objects concerned: a contact
/// once to both sides when it begins; triggers enter once, stay every step, exit when the pair
/// parts or a side leaves the world. Handlers may change bodies, joints and objects freely.
/// World units are engine units; Box2D moves a body at most 2 units per step. Trigger shapes
/// are kept out of Box2D's broad phase (the world finds their overlaps itself), and with a
/// frame set (setFrame) Box2D simulates in that object's axes.
class PhysicsWorld : public EngineSystem, public PointQuery {
public:
    static constexpr std::uint32_t kAllLayers = 0xffffffffu;

    /// Makes the world and registers it with `engine` (which must outlive it).
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The engine this world belongs to.
    Engine& engine() const { return engine_; }

    /// Gravity in units per second squared; zero by default.
    Vec2 gravity() const;
    /// Sets gravity and wakes every body; a non-finite value is refused with an error.
    void setGravity(Vec2 gravity);

    /// Whether objects on layers `a` and `b` (0 to 31) collide and trigger each other; all
    /// pairs do by default. A layer outside 0..31 logs an error and changes nothing. Takes
    /// effect at the next step, for contacts that exist as well.
    void setLayerCollision(int a, int b, bool collide);
    /// Whether layers `a` and `b` collide; false when either is outside 0..31.
    bool layersCollide(int a, int b) const { return matrix_.collides(a, b); }
    /// The whole layer matrix, read-only.
    const CollisionMatrix& collisionMatrix() const { return matrix_; }

    /// The first collider containing the world point: the one whose object has the lowest
    /// world z, the oldest on a tie. Only layers in `layerMask` count; triggers count unless
    /// `includeTriggers` is false. Null when none. Sees the poses of the last sync.
    Collider2D* overlapPoint(Vec2 world, std::uint32_t layerMask = kAllLayers,
                             bool includeTriggers = true) const;
    /// The object of overlapPoint(world) over every layer, triggers included; null when none.
    GameObject* objectAt(Vec2 world) const override;

    /// Lets the world simulate in the axes of `frame`, an object that may move and turn (null,
    /// the default: the world's own axes). What keeps still relative to it, such as the static
    /// bodies among its descendants, then costs the simulation nothing while it turns: to
    /// Box2D a board of hundreds of pieces under a player's finger stands still and the rest of
    /// the world turns round it. Every API value stays in world units and every body moves
    /// through the world as it would without a frame; one thing differs: a body carried by the
    /// frame meets others as a wall that jumps with it would, without the push of its speed.
    /// Takes effect at once; a destroyed frame is the world's axes again from the next step. The
    /// frame should move by its transform: a body on the frame object itself keeps still in the
    /// simulation, as its descendants do.
    void setFrame(GameObject* frame);
    /// The object set by setFrame, or null.
    GameObject* frameObject() const { return frameObject_.get(); }

    /// Box2D solver iterations per step (defaults 8 and 3); values below 1 are refused.
    void setSolverIterations(int velocity, int position);
    /// Lets resting bodies sleep (default on). Moving a transform wakes its body.
    void setAllowSleeping(bool allow);

    /// Moves every body to its transform now (a step does this first anyway).
    /// With the length `dt` of the step to come, static bodies under a moving parent are carried
    /// there through the step; without it they are placed at once.
    void syncTransforms(float dt = 0);
    /// One physics step of `dt` seconds with its event dispatch; fixedStep calls this. May be
    /// called outside a frame (tests, tools); not from inside an event handler.
    void step(float dt);
    /// The engine's fixed step: step(dt).
    void fixedStep(Engine& engine, float dt) override;

    /// Bodies, joints and touching contacts Box2D holds now (for checks and diagnostics).
    int bodyCount() const;
    /// Joints Box2D holds now.
    int jointCount() const;
    /// Contacts whose shapes touch now.
    int touchingContactCount() const;

private:
    friend class Rigidbody2D;
    friend class Collider2D;
    friend class CircleCollider2D;
    friend class DistanceJoint2D;
    friend class WorldHooks;

    enum class Hook { CollisionEnter, TriggerEnter, TriggerStay, TriggerExit };
    /// The component's FrequentHook bit for the hook.
    static std::uint8_t frequentHookOf(Hook hook);

    b2World& b2() const { return *world_; }
    /// The axes Box2D's numbers are in now.
    const PhysicsFrame& axes() const { return axes_; }
    /// Where an object sits in those axes; a descendant of the frame object is placed from the
    /// transforms below the frame alone, so it stays exactly still while the frame moves.
    WorldPose physicsPoseOf(const GameObject& object) const;
    // Whether the object's local placement is its pose in the axes, number for number: the
    // frame, at its own size, holds it through parents that are not placed at all (as the
    // board's dock). Then a body is written and read back without walking the transforms.
    bool placedInAxes(const GameObject& object) const;
    // Whether nothing under the frame has changed since the last step wrote its bodies back,
    // the frame keeping its size: a body placed in the axes then is so still, unlooked-at.
    bool frameTreeAsWritten() const;
    /// True for the frame object and its descendants.
    bool isFrameFixed(const GameObject& object) const;
    struct PlacementCheck {
        /// The object's pose in the simulation's axes is what it was at the stamp: no
        /// transform from it up to the frame object (or up to the root, outside the frame)
        /// changed after it, and outside the frame the axes did not move at this step.
        bool unchanged = false;
        /// The object is the frame object or one of its descendants.
        bool frameFixed = false;
    };
    /// Looks up the transforms from `object` once for both answers, against transform clock
    /// value `stamp`.
    PlacementCheck checkPlacement(const GameObject& object, std::uint64_t stamp) const;
    /// Takes up the frame object's placement at the start of a step, re-placing in the new
    /// axes every body the frame does not carry.
    void updateAxes();
    /// Sets the axes from the frame object's placement (the world's without one).
    void takeAxesFromFrame();
    void changeAxes(const PhysicsFrame& from, const PhysicsFrame& to, bool reseatAll);
    b2Body* createStaticBody(const WorldPose& pose, void* owner);
    /// A disabled static body, outside the broad phase, to carry one trigger's shape.
    b2Body* createTriggerBody(const WorldPose& pose);
    TriggerAreas& triggerAreas() { return *triggerAreas_; }
    void destroyBody(b2Body* body);
    /// A static body at the origin, the other end of joints without a connected body.
    b2Body* groundBody();
    /// Notes a static body placed anew since the last step.
    void staticMoved(b2Body* body) { movedStatics_.push_back(body); }
    void wakeSleepersUnderMovedStatics();

    template <typename T>
    static void addTo(std::vector<T*>& list, T* item);
    template <typename T>
    static void removeFrom(std::vector<T*>& list, T* item);
    void add(Rigidbody2D* body);
    void remove(Rigidbody2D* body);
    /// Moves the body into or out of the list of bodies that are not static.
    void typeChanged(Rigidbody2D* body, BodyType was);
    void add(Collider2D* collider);
    void remove(Collider2D* collider);
    void addOwnBodied(Collider2D* collider);
    void removeOwnBodied(Collider2D* collider);
    /// Syncs every body that is not settled, and settles the static bodies the frame carries
    /// that stand where they stood; the settled ones wait for a change below the frame.
    void syncBodies(float dt);
    /// Whether nothing the settled bodies stand on changed since the last sync.
    bool settledHold() const;
    void settle(std::size_t unsettledIndex);
    /// Puts a settled body back among those synced at every step.
    void unsettle(Rigidbody2D* body);
    void addMover(Rigidbody2D* body);
    void removeMover(Rigidbody2D* body);
    void add(DistanceJoint2D* joint);
    void remove(DistanceJoint2D* joint);
    void refilter();
    void queueBreak(DistanceJoint2D* joint);
    void rememberDeparting(const Collider2D& collider);

    void writeBack();
    void findTriggerOverlaps();
    void dispatchContacts();
    void dispatchTriggers();
    void dispatchBreaks();
    Collider2D* colliderById(std::uint32_t id) const;
    /// What the other side of an event learns about collider `id` (live or just departed).
    bool describe(std::uint32_t id, Collision& out) const;
    /// The object whose components receive events of collider `id`.
    Handle<GameObject> receiverOf(std::uint32_t id) const;
    void deliver(const Handle<GameObject>& receiver, const Collision& info, Hook hook);
    void deliverPair(std::uint32_t a, std::uint32_t b, Vec2 point, Hook hook);

    Engine& engine_;
    CollisionMatrix matrix_;
    std::unique_ptr<ContactBuffer> contacts_;
    std::unique_ptr<TriggerTracker> triggers_;
    std::unique_ptr<TriggerAreas> triggerAreas_;
    std::unique_ptr<WorldHooks> hooks_;
    std::unique_ptr<b2World> world_;
    b2Body* ground_ = nullptr;
    bool stepping_ = false;
    Handle<GameObject> frameObject_;
    PhysicsFrame axes_;
    Vec2 frameScale_{1, 1};
    // Set by the axes' update at the start of a step: the axes moved (from lastAxes_; the
    // static bodies the frame does not carry follow at their sync), or every pose must be
    // worked out again (a new frame object, or a new scale of the frame).
    PhysicsFrame lastAxes_;
    bool axesMoved_ = false;
    bool reposeAll_ = false;
    std::uint64_t writtenFrameTree_ = 0;  // the frame's descendant stamp after the write-back
    Vec2 gravity_;
    int velocityIterations_ = 8;
    int positionIterations_ = 3;

    std::vector<Rigidbody2D*> bodies_;
    // Every body is in one of these two: static bodies the frame carries that stood still at
    // their last sync and have had nothing below the frame change since, and the others,
    // synced at every step. A board of hundreds of still pieces costs a step nothing.
    std::vector<Rigidbody2D*> settled_;
    std::vector<Rigidbody2D*> unsettled_;
    const GameObject* settledFrame_ = nullptr;
    std::uint64_t settledAt_ = 0;  // the transforms' clock at the last sync
    // The bodies that are not static: the only ones written back.
    std::vector<Rigidbody2D*> movers_;
    std::vector<Collider2D*> colliders_;
    std::vector<Collider2D*> ownBodied_;  // the colliders on a body of their own
    std::vector<DistanceJoint2D*> joints_;
    std::unordered_map<std::uint32_t, Collider2D*> colliderById_;
    // Colliders that left the world since the last trigger dispatch, and those the running
    // dispatch reports on.
    std::unordered_map<std::uint32_t, Collision> departed_;
    std::unordered_map<std::uint32_t, Collision> dispatching_;
    std::uint32_t nextColliderId_ = 1;
    std::vector<Handle<DistanceJoint2D>> breaks_;
    // Kept between steps so that steps do not allocate.
    std::vector<std::uint64_t> overlaps_;
    std::vector<b2Body*> movedStatics_;
    std::vector<Handle<Component>> receivers_;
    std::vector<ContactBegin> begins_;
    std::vector<TriggerEvent> triggerEvents_;
    // While the bodies are written back or moved into new axes nothing runs that could change
    // a parent: what the walks up from siblings find is found once, for their shared parent.
    struct ParentMemo {
        bool on = false;
        const GameObject* placedParent = nullptr;
        bool placed = false;
        const GameObject* fixedParent = nullptr;
        bool fixed = false;
    };
    mutable ParentMemo parentMemo_;
};

}  // namespace engine
