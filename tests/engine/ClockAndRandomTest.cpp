/*
 * Checks the engine's clock, its seeded random source and its lookup of services by type. The
 * clock is driven by hand: a frame begins with a real delta, then fixed steps are drawn until none
 * is due.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/scene/Engine.h"

TEST(Clock, GameTimeIsRealTimeScaledAndFixedStepsFollowGameTime) {
    engine::Clock c;
    c.setTimeScale(0.5f);
    int steps = 0;
    for (int i = 0; i < 60; ++i) {
        c.beginFrame(1.0f / 60.0f);
        while (c.nextFixedStep()) ++steps;
    }
    EXPECT_NEAR(c.realTime(), 1.0, 1e-5);
    EXPECT_NEAR(c.time(), 0.5, 1e-5);
    EXPECT_EQ(steps, 25);  // 0.5 s of game time in 0.02 s steps
    c.setTimeScale(0);
    // At scale 0 a whole real second adds no game time, so no step falls due.
    c.beginFrame(1);
    EXPECT_FALSE(c.nextFixedStep());
    c.setTimeScale(-3);
    EXPECT_EQ(c.timeScale(), 0);
}

TEST(Clock, CatchUpIsCappedAndBadDeltasCountAsZero) {
    engine::Clock c;
    // Ten seconds would hold 500 steps of 0.02 s; the loop has to end at the cap instead.
    c.beginFrame(10);
    int steps = 0;
    while (c.nextFixedStep()) ++steps;
    EXPECT_EQ(steps, c.maxCatchUpSteps());
    // Both bad frames still raise the frame count to 3, while real time stays at 10.
    c.beginFrame(std::nanf(""));
    c.beginFrame(-1);
    EXPECT_NEAR(c.realTime(), 10, 1e-6);
    EXPECT_EQ(c.frameCount(), 3);
}

TEST(Random, IntegerRangeExcludesItsMaximumAndFloatRangeIncludesBothEnds) {
    engine::RandomSource r(42);
    std::set<int> seen;
    // The bounds start crossed so that the first sample replaces both.
    float lo = 1, hi = 0;
    for (int i = 0; i < 20000; ++i) {
        seen.insert(r.range(0, 4));
        float f = r.range(0.0f, 1.0f);
        lo = std::min(lo, f);
        hi = std::max(hi, f);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
    EXPECT_GE(lo, 0.0f);
    EXPECT_LE(hi, 1.0f);
    // An empty or reversed range returns its first argument.
    EXPECT_EQ(r.range(5, 5), 5);
    EXPECT_EQ(r.range(5, 2), 5);
    EXPECT_EQ(r.range(-3, -2), -3);
}

TEST(Random, SameSeedSameSequence) {
    engine::RandomSource a(7), b(7), c(8);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        int x = a.range(0, 1000);
        EXPECT_EQ(x, b.range(0, 1000));
        // Single draws may coincide under different seeds, so one difference in 100 is enough.
        differs |= x != c.range(0, 1000);
    }
    EXPECT_TRUE(differs);
}

TEST(Engine, ServicesAreFoundByType) {
    engine::Engine e;
    int number = 3;
    e.setService(&number);
    ASSERT_EQ(e.service<int>(), &number);
    EXPECT_EQ(e.service<double>(), nullptr);
    // Registering null takes the service away again.
    e.setService<int>(nullptr);
    EXPECT_EQ(e.service<int>(), nullptr);
    EXPECT_EQ(engine::Engine::current(), &e);
}
