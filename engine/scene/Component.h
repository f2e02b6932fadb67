#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Handle.h"
#include "engine/scene/Collision.h"
#include "engine/sched/Routine.h"

namespace engine {

class Engine;
class GameObject;
class Transform;

/// A behaviour attached to a game object. The engine calls its hooks in this order: awake (at
/// creation), onEnable (when it becomes active and enabled), start (once, before its first fixed
/// step and update), fixedUpdate, update, lateUpdate each frame, onDisable, onDestroy.
class Component : public Object {
public:
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    /// Enables or disables this component; runs onEnable or onDisable when that changes
    /// whether it is active and enabled.
    void setEnabled(bool on);
    /// True when enabled and its object is active in the hierarchy.
    bool isActiveAndEnabled() const;
    bool started() const { return started_; }

    /// Starts a routine owned by this component: it runs at once up to its first wait, and stops
    /// when this component is disabled or destroyed. Returns 0 when the component is inactive.
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

    /// Calls `fn` after `delaySeconds` of game time (or real time), unless this component is
    /// disabled or destroyed first. A negative or non-finite delay schedules nothing (returns 0).
    std::uint64_t invoke(float delaySeconds, std::function<void()> fn, bool realTime = false);
    void cancelInvoke(std::uint64_t id);
    void cancelAllInvokes();

    // Hooks. Physics and rendering call the contact and visibility hooks.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void fixedUpdate() { foundEmpty(FrequentHook::FixedUpdate); }
    virtual void update() { foundEmpty(FrequentHook::Update); }
    virtual void lateUpdate() { foundEmpty(FrequentHook::LateUpdate); }
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onCollisionEnter(const Collision&) { foundEmpty(FrequentHook::CollisionEnter); }
    virtual void onTriggerEnter(const Collision&) { foundEmpty(FrequentHook::TriggerEnter); }
    virtual void onTriggerStay(const Collision&) { foundEmpty(FrequentHook::TriggerStay); }
    virtual void onTriggerExit(const Collision&) { foundEmpty(FrequentHook::TriggerExit); }
    virtual void onBecameVisible() {}

    /// The hooks called every frame or step, or for every touching pair. Most components
    /// override few of them; the empty default body records that it ran, and from then on the
    /// engine and the physics skip that hook of this component.
    struct FrequentHook {
        static constexpr std::uint8_t FixedUpdate = 1, Update = 2, LateUpdate = 4,
                                      CollisionEnter = 8, TriggerEnter = 16, TriggerStay = 32,
                                      TriggerExit = 64;
    };
    /// Whether the hook (a FrequentHook bit) may do something: false once its empty default
    /// body has run.
    bool mayHandle(std::uint8_t hook) const { return (emptyHooks_ & hook) == 0; }

protected:
    /// Takes this component out of the work of a FrequentHook (`wanted` false: the engine and
    /// the physics skip that hook of it, as after an empty default body) or puts it back in
    /// (true: called again from the next pass on). For a component whose hook has nothing to
    /// do for a while, such as a look that waits for a setting to change.
    void setHookWanted(std::uint8_t hook, bool wanted);

public:
private:
    friend class GameObject;
    void foundEmpty(std::uint8_t hook);
    friend class Engine;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableHookActive_ = false;  // onEnable ran without its onDisable yet
    bool started_ = false;
    bool destroyed_ = false;
    bool markedForDestroy_ = false;
    bool queuedToStart_ = false;       // in the engine's list of those the next start pass looks at
    std::uint8_t emptyHooks_ = 0;      // FrequentHook bits
    std::uint8_t listedInPasses_ = 0;  // bit k: in the engine's list of pass k
    std::uint64_t creationIndex_ = 0;
};

}  // namespace engine
