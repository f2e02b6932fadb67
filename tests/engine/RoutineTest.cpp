/*
 * Checks coroutine routines and delayed calls: when they resume, which clock they wait on, and
 * what ends them. They belong to a component, and disabling or destroying it drops whatever is
 * still waiting. A routine runs at once up to its first wait, then continues during later ticks.
 * The routines take references to the tests' locals as parameters, not captures, because a lambda
 * called in place is gone while its routine is still suspended.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/Engine.h"
#include "tests/support/Recorder.h"

using engine::Engine;
using engine::Routine;
using Journal = std::vector<std::string>;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Owner : engine::Component {};

// Ticks until `done` or `maxFrames`; returns the real seconds that passed.
double runUntil(Engine& e, const bool& done, int maxFrames) {
    // The flag is read afresh through its reference before each tick, so the loop ends after the
    // frame that sets it.
    double start = e.clock().realTime();
    for (int i = 0; i < maxFrames && !done; ++i) e.tick(kFrame);
    return e.clock().realTime() - start;
}

// The flag is held by reference across the wait, so it has to outlive the routine.
Routine waitThen(float seconds, bool real, bool& done) {
    if (real) {
        co_await engine::waitRealSeconds(seconds);
    } else {
        co_await engine::waitSeconds(seconds);
    }
    done = true;
}

}  // namespace

struct TimeScaleCase {
    // Slows game time only: at 0.5 a wait of one game second takes two real ones, while a wait on
    // real time still takes one.
    float scale;
    bool realTime;
    double expectedRealSeconds;  // < 0: never within the run
};

class RoutineTimeScale : public ::testing::TestWithParam<TimeScaleCase> {};

TEST_P(RoutineTimeScale, WaitsFollowTheirClock) {
    const auto c = GetParam();
    Engine e;
    auto* owner = e.createObject("o")->addComponent<Owner>();
    e.clock().setTimeScale(c.scale);
    bool done = false;
    owner->startRoutine(waitThen(1.0f, c.realTime, done));
    // 400 frames are about 6.7 s, well beyond the longest expected wait of 2 s.
    double took = runUntil(e, done, 400);
    if (c.expectedRealSeconds < 0) {
        EXPECT_FALSE(done);
    } else {
        EXPECT_TRUE(done);
        // Waits end only on a frame, so the result may be off by one frame length.
        EXPECT_NEAR(took, c.expectedRealSeconds, kFrame + 1e-6);
    }
}

TEST_P(RoutineTimeScale, DelayedCallsFollowTheirClock) {
    const auto c = GetParam();
    Engine e;
    auto* owner = e.createObject("o")->addComponent<Owner>();
    e.clock().setTimeScale(c.scale);
    bool done = false;
    // The last argument selects real time instead of game time.
    owner->invoke(1.0f, [&] { done = true; }, c.realTime);
    double took = runUntil(e, done, 400);
    if (c.expectedRealSeconds < 0) {
        EXPECT_FALSE(done);
    } else {
        EXPECT_TRUE(done);
        EXPECT_NEAR(took, c.expectedRealSeconds, kFrame + 1e-6);
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, RoutineTimeScale,
                         ::testing::Values(TimeScaleCase{1, false, 1}, TimeScaleCase{0.5f, false, 2},
                                           TimeScaleCase{0, false, -1}, TimeScaleCase{1, true, 1},
                                           TimeScaleCase{0.5f, true, 1}, TimeScaleCase{0, true, 1}));

TEST(Routine, StartRunsToTheFirstWaitAndNextFrameResumesAfterTheNextUpdates) {
    Engine e;
    Journal j;
    auto* r = e.createObject("o")->addComponent<testing_support::Recorder>(j, "o", true);
    // Runs the start hook now, so it does not appear among the entries checked below.
    e.tick(kFrame);
    j.clear();
    r->startRoutine([](Journal& jj) -> Routine {
        jj.push_back("begin");
        co_await engine::nextFrame();
        jj.push_back("resumed");
    }(j));
    EXPECT_EQ(j, (Journal{"begin"}));
    // The two frames add up to less than 0.02 s, so no fixed hook shows in the journal.
    e.tick(0.001f);
    EXPECT_EQ(j, (Journal{"begin", "o:update", "resumed", "o:late"}));
}

TEST(Routine, AwaitedRoutineRunsToItsEndFirst) {
    Engine e;
    auto* owner = e.createObject("o")->addComponent<Owner>();
    Journal j;
    auto inner = [](Journal& jj) -> Routine {
        jj.push_back("inner start");
        co_await engine::nextFrame();
        jj.push_back("inner end");
    };
    // One tick is enough for both: the inner routine resumes, finishes, and the outer one goes on
    // in the same frame.
    owner->startRoutine([](Journal& jj, auto innerFn) -> Routine {
        co_await innerFn(jj);
        jj.push_back("outer end");
    }(j, inner));
    e.tick(kFrame);
    EXPECT_EQ(j, (Journal{"inner start", "inner end", "outer end"}));
}

TEST(Routine, FixedStepWaitResumesAfterTheNextStep) {
    Engine e;
    auto* owner = e.createObject("o")->addComponent<Owner>();
    std::int64_t stepSeen = -1;
    owner->startRoutine([](Engine& en, std::int64_t& seen) -> Routine {
        co_await engine::waitFixedStep();
        seen = en.clock().fixedStepCount();
    }(e, stepSeen));
    // 0.01 s is half a step, so nothing resumes until the second tick completes 0.02 s.
    e.tick(0.01f);
    EXPECT_EQ(stepSeen, -1);
    e.tick(0.01f);
    EXPECT_EQ(stepSeen, 1);
}

TEST(Routine, DestroyedOwnerNeverRunsItsRoutinesCallsOrTweens) {
    Engine e;
    engine::GameObject* o = e.createObject("o");
    auto* owner = o->addComponent<Owner>();
    int ran = 0;
    owner->startRoutine([](int& r) -> Routine {
        co_await engine::waitSeconds(0.1f);
        ++r;
    }(ran));
    owner->invoke(0.1f, [&] { ++ran; });
    float v = 0;
    // The object passed last ties the tween to it; the setter counts every call, so a single write
    // after the destruction would show.
    e.tweens().floatTo([&] { return v; }, [&](float x) {
        v = x;
        ++ran;
    }, 1, 0.5f, o);
    e.destroy(o);
    // 60 frames make one second, past the 0.1 s waits and the 0.5 s tween, so anything left alive
    // would have run.
    for (int i = 0; i < 60; ++i) e.tick(kFrame);
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(e.scheduler().routineCount(), 0u);
    EXPECT_EQ(e.tweens().activeCount(), 0u);
}

TEST(Routine, DisablingTheOwnerStopsItsRoutinesAndCalls) {
    Engine e;
    auto* o = e.createObject("o");
    auto* owner = o->addComponent<Owner>();
    int ran = 0;
    owner->startRoutine([](int& r) -> Routine {
        while (true) {
            co_await engine::nextFrame();
            ++r;
        }
    }(ran));
    // Adding 100 tells a delayed call that got through apart from the routine's steps of 1.
    owner->invoke(0.5f, [&] { ran += 100; });
    e.tick(kFrame);
    EXPECT_EQ(ran, 1);
    // Off and on again without a tick between them: disabling has already ended the routine and
    // the call, and enabling does not bring them back.
    o->setActive(false);
    o->setActive(true);
    for (int i = 0; i < 60; ++i) e.tick(kFrame);
    EXPECT_EQ(ran, 1);
}

TEST(Routine, RoutineMayStopItselfAndStartOthers) {
    Engine e;
    auto* owner = e.createObject("o")->addComponent<Owner>();
    int ticks = 0;
    bool other = false;
    owner->startRoutine([](Owner* self, int& t, bool& o) -> Routine {
        co_await engine::nextFrame();
        // This routine has no wait, so it finishes inside startRoutine and has set the flag before
        // everything is stopped below.
        self->startRoutine([](bool& flag) -> Routine {
            flag = true;
            co_return;
        }(o));
        ++t;
        // The body keeps running after this call until its next wait, from which it is never
        // resumed.
        self->stopAllRoutines();
        co_await engine::nextFrame();
        ++t;  // never reached
    }(owner, ticks, other));
    for (int i = 0; i < 5; ++i) e.tick(kFrame);
    EXPECT_EQ(ticks, 1);
    EXPECT_TRUE(other);
    EXPECT_EQ(e.scheduler().routineCount(), 0u);
}

TEST(Routine, BadRequestsAreRefusedWithoutHarm) {
    Engine e;
    auto* o = e.createObject("o");
    auto* owner = o->addComponent<Owner>();
    bool ran = false;
    // Id 0 reports the refusal; NaN is turned down just as a negative delay is.
    EXPECT_EQ(owner->invoke(-1.0f, [&] { ran = true; }), 0u);
    EXPECT_EQ(owner->invoke(std::nanf(""), [&] { ran = true; }), 0u);
    o->setActive(false);
    // An inactive owner refuses the routine before any of its body has run, so the flag stays
    // false.
    EXPECT_EQ(owner->startRoutine([](bool& r) -> Routine {
        r = true;
        co_return;
    }(ran)), 0u);
    o->setActive(true);
    bool negativeWaitDone = false;
    owner->startRoutine(waitThen(-3.0f, false, negativeWaitDone));  // waits as for 0
    e.tick(kFrame);
    EXPECT_FALSE(ran);
    EXPECT_TRUE(negativeWaitDone);
}
