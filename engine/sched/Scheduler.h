#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Handle.h"
#include "engine/sched/Routine.h"

namespace engine {

/// Runs routines and delayed calls. Each belongs to an owner object and stops when the owner is
/// destroyed or disabled (the engine calls stopOwnedBy then). Wakes happen in the routine phase
/// of the frame, after the updates; fixed-step waits wake right after a fixed step.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : clock_(clock) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// Starts `routine` at once: it runs up to its first wait before this returns. `owner` may
    /// be null for a routine that only ends by itself or by stop(). Returns 0 for an empty
    /// routine or one that finished without waiting.
    RoutineId start(Routine routine, const Object* owner);
    void stop(RoutineId id);
    /// Stops every routine and delayed call of `owner`.
    void stopOwnedBy(const Object* owner);
    /// Stops the routines of `owner`, keeping its delayed calls.
    void stopRoutinesOf(const Object* owner);
    bool isRunning(RoutineId id) const;
    std::size_t routineCount() const { return routines_.size(); }

    /// Calls `fn` after `delay` seconds of game time (or real time). Returns 0 and schedules
    /// nothing for a negative or non-finite delay.
    std::uint64_t invoke(float delay, std::function<void()> fn, const Object* owner,
                         bool realTime = false);
    void cancelInvoke(std::uint64_t id);
    void cancelInvokesOf(const Object* owner);
    std::size_t pendingInvokeCount() const { return invokes_.size(); }

    /// The routine phase of a frame: wakes due routines, then due delayed calls.
    void runFramePhase();
    /// Wakes the routines waiting for a fixed step; the engine calls it after each step.
    void runFixedStepPhase();

    /// Turns a wait relative to now into an absolute one (called by the waits themselves).
    void stampWait(WaitCondition& wait) const;

private:
    struct Entry {
        RoutineId id = 0;
        std::unique_ptr<RoutineState> state;
        std::coroutine_handle<Routine::promise_type> root;
        const Object* owner = nullptr;
        std::weak_ptr<char> ownerAlive;
        bool hasOwner = false;
        bool running = false;
        bool cancelled = false;
    };
    struct Invoke {
        std::uint64_t id = 0;
        double due = 0;
        bool realTime = false;
        std::function<void()> fn;
        const Object* owner = nullptr;
        std::weak_ptr<char> ownerAlive;
        bool hasOwner = false;
    };

    bool isDue(const WaitCondition& w, bool fixedPhase) const;
    bool ownerGone(const Entry& e) const { return e.hasOwner && e.ownerAlive.expired(); }
    void resume(Entry& e);
    void sweep();
    void runDueInvokes();

    const Clock& clock_;
    std::vector<std::unique_ptr<Entry>> routines_;
    std::vector<Invoke> invokes_;
    RoutineId lastRoutineId_ = 0;
    std::uint64_t lastInvokeId_ = 0;
};

}  // namespace engine
