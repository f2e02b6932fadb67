/*
 * Keeps suspended routines and delayed calls and wakes those that are due by the engine clock.
 * start() runs a routine to its first wait; from then on the two phase functions collect the ids
 * of due routines and resume them, and sweep() destroys the frames of entries that finished, were
 * cancelled or lost their owner. Resumed code may itself start or stop routines, so the phases
 * look each id up again instead of holding iterators.
 */
#include "engine/sched/Scheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {
// Frame deltas are floats; a little slack keeps a 0.5 s wait from slipping a frame.
constexpr double kTimeSlack = 1e-6;
}  // namespace

Scheduler::~Scheduler() {
    for (auto& e : routines_) {
        if (e->root)
            e->root.destroy();
    }
}

// Times arrive relative and are added to the matching clock: waitSeconds(0.5) at game time 12
// gives an untilTime of 12.5. Stamping the same condition twice would add the clock twice.
void Scheduler::stampWait(WaitCondition& w) const {
    switch (w.kind) {
        case WaitCondition::Kind::GameSeconds:
            w.untilTime += clock_.time();
            break;
        case WaitCondition::Kind::RealSeconds:
            w.untilTime += clock_.realTime();
            break;
        case WaitCondition::Kind::NextFrame:
            w.afterFrame = clock_.frameCount();
            break;
        case WaitCondition::Kind::FixedStep:
            w.afterFixedStep = clock_.fixedStepCount();
            break;
        default:
            break;
    }
}

RoutineId Scheduler::start(Routine routine, const Object* owner) {
    if (!routine.valid())
        return 0;
    auto e = std::make_unique<Entry>();
    e->id = ++lastRoutineId_;
    e->state = std::make_unique<RoutineState>();
    e->state->scheduler = this;
    e->root = routine.release();
    e->root.promise().state = e->state.get();
    e->state->stack.push_back(e->root);
    if (owner) {
        e->owner = owner;
        e->ownerAlive = owner->lifeToken().watch();
        e->hasOwner = true;
    }
    Entry& ref = *e;
    routines_.push_back(std::move(e));
    // The entry must already be in routines_ here, so that calls made inside the routine, such as
    // stopRoutinesOf() on its owner, reach it. The reference survives growth of the vector because
    // entries are held by pointer.
    resume(ref);
    // Read before sweep(), which may delete the entry.
    RoutineId id = ref.id;
    sweep();
    return isRunning(id) ? id : 0;
}

void Scheduler::resume(Entry& e) {
    if (e.cancelled || e.state->finished || e.state->stack.empty())
        return;
    // Cleared before resuming, because the routine writes its next condition during resume() and a
    // later reset would wipe it.
    e.state->wait = WaitCondition{};
    e.running = true;
    // The innermost frame is the one that waits, so it is resumed rather than the root.
    e.state->stack.back().resume();
    e.running = false;
}

bool Scheduler::isRunning(RoutineId id) const {
    for (const auto& e : routines_) {
        if (e->id == id)
            return !e->cancelled && !e->state->finished && !ownerGone(*e);
    }
    return false;
}

void Scheduler::stop(RoutineId id) {
    for (auto& e : routines_) {
        if (e->id == id)
            e->cancelled = true;
    }
    sweep();
}

void Scheduler::stopRoutinesOf(const Object* owner) {
    if (!owner)
        return;
    for (auto& e : routines_) {
        if (e->hasOwner && e->owner == owner)
            e->cancelled = true;
    }
    sweep();
}

void Scheduler::stopOwnedBy(const Object* owner) {
    cancelInvokesOf(owner);
    stopRoutinesOf(owner);
}

void Scheduler::sweep() {
    // A routine that is running (it stopped itself) is destroyed once it has suspended.
    auto dead = [this](const std::unique_ptr<Entry>& e) {
        if (e->running)
            return false;
        if (!(e->cancelled || e->state->finished || ownerGone(*e)))
            return false;
        // Destroying the root frame also destroys the Routine objects held in it, and with them
        // the frames of awaited sub-routines.
        if (e->root)
            e->root.destroy();
        return true;
    };
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), dead), routines_.end());
}

bool Scheduler::isDue(const WaitCondition& w, bool fixedPhase) const {
    using K = WaitCondition::Kind;
    // Fixed-step waits wake only in the fixed phase, and the other kinds only in the frame phase.
    if (fixedPhase)
        return w.kind == K::FixedStep && clock_.fixedStepCount() > w.afterFixedStep;
    switch (w.kind) {
        case K::None:
            return true;
        case K::NextFrame:
            // A wait begun in frame 7 is due from frame 8, so a loop on nextFrame() runs at most
            // once per frame.
            return clock_.frameCount() > w.afterFrame;
        case K::GameSeconds:
            return clock_.time() + kTimeSlack >= w.untilTime;
        case K::RealSeconds:
            return clock_.realTime() + kTimeSlack >= w.untilTime;
        case K::Until:
            return !w.predicate || w.predicate();
        case K::FixedStep:
            return false;
    }
    return false;
}

void Scheduler::runFixedStepPhase() {
    std::vector<RoutineId> due;
    for (auto& e : routines_) {
        if (!e->cancelled && !ownerGone(*e) && isDue(e->state->wait, true))
            due.push_back(e->id);
    }
    for (RoutineId id : due) {
        for (auto& e : routines_) {
            // An entry cancelled earlier in this pass is skipped inside resume().
            if (e->id == id && !ownerGone(*e)) {
                resume(*e);
                // The inner loop must end after resume(), since a routine started there can
                // reallocate routines_ and invalidate the iterator.
                break;
            }
        }
    }
    sweep();
}

void Scheduler::runFramePhase() {
    // Only routines that existed and were due when the phase began wake, each at most once.
    std::vector<RoutineId> due;
    for (auto& e : routines_) {
        if (!e->cancelled && !ownerGone(*e) && isDue(e->state->wait, false))
            due.push_back(e->id);
    }
    for (RoutineId id : due) {
        for (auto& e : routines_) {
            if (e->id != id)
                continue;
            if (!ownerGone(*e) && !e->cancelled)
                resume(*e);
            break;
        }
    }
    sweep();
    runDueInvokes();
}

std::uint64_t Scheduler::invoke(float delay, std::function<void()> fn, const Object* owner,
                                bool realTime) {
    if (!fn)
        return 0;
    if (!std::isfinite(delay) || delay < 0) {
        Log::error("delayed call of {} seconds refused: the delay must be finite and not negative",
                   delay);
        return 0;
    }
    Invoke inv;
    // Ids start at 1, which leaves 0 free to mean that nothing was scheduled.
    inv.id = ++lastInvokeId_;
    inv.realTime = realTime;
    inv.due = (realTime ? clock_.realTime() : clock_.time()) + delay;
    inv.fn = std::move(fn);
    if (owner) {
        inv.owner = owner;
        inv.ownerAlive = owner->lifeToken().watch();
        inv.hasOwner = true;
    }
    invokes_.push_back(std::move(inv));
    return invokes_.back().id;
}

void Scheduler::cancelInvoke(std::uint64_t id) {
    std::erase_if(invokes_, [id](const Invoke& i) { return i.id == id; });
}

void Scheduler::cancelInvokesOf(const Object* owner) {
    std::erase_if(invokes_, [owner](const Invoke& i) { return i.hasOwner && i.owner == owner; });
}

void Scheduler::runDueInvokes() {
    // Ids are gathered first, so a call that schedules another with delay 0 does not run it in the
    // same phase.
    std::vector<std::uint64_t> due;
    for (const auto& i : invokes_) {
        double now = i.realTime ? clock_.realTime() : clock_.time();
        if (now + kTimeSlack >= i.due)
            due.push_back(i.id);
    }
    for (std::uint64_t id : due) {
        auto it = std::find_if(invokes_.begin(), invokes_.end(),
                               [id](const Invoke& i) { return i.id == id; });
        if (it == invokes_.end())
            continue;  // cancelled by an earlier call
        // Moved out and erased before the call, because fn may add or cancel delayed calls and so
        // shift or reallocate invokes_.
        Invoke inv = std::move(*it);
        invokes_.erase(it);
        if (inv.hasOwner && inv.ownerAlive.expired())
            continue;
        inv.fn();
    }
}

}  // namespace engine
