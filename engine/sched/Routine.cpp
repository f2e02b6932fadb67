/*
 * Moves control between a routine, the sub-routines it awaits and the scheduler. They share one
 * RoutineState: awaiting a Routine pushes its frame on the stack, finishing pops it, and a wait
 * stores its condition there as it suspends. The wait functions build conditions with relative
 * times, which become absolute when the routine suspends on them.
 */
#include "engine/sched/Routine.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/sched/Scheduler.h"

namespace engine {

// The frame that finished is the top of the stack. Popping the last one marks the whole routine
// finished, and the no-op coroutine returns control to whoever called resume().
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    RoutineState* s = h.promise().state;
    if (!s || s->stack.empty())
        return std::noop_coroutine();
    s->stack.pop_back();
    if (s->stack.empty()) {
        s->finished = true;
        return std::noop_coroutine();
    }
    // A finished sub-routine hands control straight back to the routine that awaited it.
    return s->stack.back();
}

// The exception stops here: the failed routine still reaches its final suspend, so a routine
// awaiting it goes on as after a normal end.
void Routine::promise_type::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::error("routine failed: {}", e.what());
    } catch (...) {
        Log::error("routine failed with an unknown error");
    }
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_)
            handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_)
        handle_.destroy();
}

// Clearing handle_ keeps the destructor from destroying the frame, which the caller must now
// destroy.
std::coroutine_handle<Routine::promise_type> Routine::release() {
    auto h = handle_;
    handle_ = nullptr;
    return h;
}

void WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    RoutineState* s = h.promise().state;
    if (!s)
        return;
    s->wait = std::move(condition);
    if (s->scheduler)
        s->scheduler->stampWait(s->wait);
}

namespace {

float checkedSeconds(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0) {
        Log::error("routine wait of {} seconds: waits must be finite and not negative; waiting 0",
                   seconds);
        // A wait of 0 still suspends; the routine goes on when the scheduler next finds it due.
        return 0;
    }
    return seconds;
}

WaitAwaiter make(WaitCondition::Kind kind, double value = 0) {
    WaitAwaiter a;
    a.condition.kind = kind;
    a.condition.untilTime = value;  // relative until the scheduler stamps it
    return a;
}

}  // namespace

WaitAwaiter nextFrame() {
    return make(WaitCondition::Kind::NextFrame);
}
WaitAwaiter waitSeconds(float s) {
    return make(WaitCondition::Kind::GameSeconds, checkedSeconds(s));
}
WaitAwaiter waitRealSeconds(float s) {
    return make(WaitCondition::Kind::RealSeconds, checkedSeconds(s));
}
WaitAwaiter waitFixedStep() {
    return make(WaitCondition::Kind::FixedStep);
}
WaitAwaiter waitUntil(std::function<bool()> predicate) {
    WaitAwaiter a = make(WaitCondition::Kind::Until);
    a.condition.predicate = std::move(predicate);
    return a;
}

}  // namespace engine
