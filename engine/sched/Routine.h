#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

using RoutineId = std::uint64_t;

/// What a suspended routine waits for.
struct WaitCondition {
    enum class Kind { None, NextFrame, GameSeconds, RealSeconds, FixedStep, Until };
    Kind kind = Kind::None;
    double untilTime = 0;             // GameSeconds, RealSeconds: wake at or after this clock
    std::int64_t afterFrame = 0;      // NextFrame: wake in a later frame than this
    std::int64_t afterFixedStep = 0;  // FixedStep: wake after a later fixed step than this
    std::function<bool()> predicate;  // Until
};

/// Shared by a routine and the routines it awaits: the stack of running coroutine frames and
/// what the innermost one waits for. The scheduler owns it.
struct RoutineState {
    std::vector<std::coroutine_handle<>> stack;
    WaitCondition wait;
    bool finished = false;
    class Scheduler* scheduler = nullptr;
};

/// The return type of a routine: a C++20 coroutine that suspends on the waits below.
///   Routine blink() { while (true) { co_await nextFrame(); ... } }
/// A Routine may also await another Routine, which then runs to its end before the caller
/// goes on.
class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle_); }
    /// Hands the coroutine frame over to the caller (the scheduler).
    std::coroutine_handle<promise_type> release();

    // Awaiting a Routine runs it as a sub-routine of the awaiting one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    template <typename P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) {
        RoutineState* s = parent.promise().state;
        handle_.promise().state = s;
        s->stack.push_back(handle_);
        return handle_;
    }
    void await_resume() const noexcept {}

private:
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    std::coroutine_handle<promise_type> handle_;
};

/// Base of the waits: records the wake condition in the routine's state and suspends.
struct WaitAwaiter {
    WaitCondition condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}
};

/// Resumes after the updates of the next frame.
WaitAwaiter nextFrame();
/// Resumes once `seconds` of game time have passed (frozen while the time scale is 0).
WaitAwaiter waitSeconds(float seconds);
/// Resumes once `seconds` of real time have passed, whatever the time scale.
WaitAwaiter waitRealSeconds(float seconds);
/// Resumes right after the next fixed step.
WaitAwaiter waitFixedStep();
/// Resumes in the first routine phase in which `predicate` returns true.
WaitAwaiter waitUntil(std::function<bool()> predicate);

}  // namespace engine
