/*
 * Checks when resting bodies fall asleep and what wakes them. The tests let a ball lie still for
 * 60 steps, assert that it sleeps, and then disturb it by a force, by moving it, or by moving a
 * static body into it. Without that assertion a body still awake would pass for a woken one.
 */
#include <gtest/gtest.h>

#include "tests/physics/PhysicsFixture.h"

namespace physics_test {

using SleepTest = PhysicsTest;

TEST_F(SleepTest, ARestingBodySleepsAndAForceOrAMoveWakesIt) {
    GameObject* a = ball("a", {0, 0});
    steps(60);
    ASSERT_FALSE(body(a)->isAwake());
    body(a)->addForce({10, 0});
    EXPECT_TRUE(body(a)->isAwake());
    steps(1);
    EXPECT_GT(body(a)->velocity().x, 0);

    body(a)->setVelocity({0, 0});
    steps(60);
    ASSERT_FALSE(body(a)->isAwake());
    a->transform().setPosition({5, 5});
    steps(1);
    EXPECT_EQ(body(a)->position(), (Vec2{5, 5}));
}

TEST_F(SleepTest, ASleepingBodyIsWokenWhenSomethingIsPlacedOnIt) {
    GameObject* a = ball("a", {0, 0});
    GameObject* s = ball("s", {10, 0}, 0.5f, BodyType::Static);
    steps(60);
    ASSERT_FALSE(body(a)->isAwake());
    // The centres are now 0.6 apart while the radii add up to 1, so the sleeper must be pushed
    // about 0.4 to the left.
    s->transform().setPosition({0.6f, 0});
    steps(10);
    EXPECT_EQ(count("a:enter:s"), 1);
    EXPECT_LT(a->transform().position().x, -0.3f) << "pushed out of the static body";
}

TEST_F(SleepTest, ATurningBoardSweepsASleepingBodyAlong) {
    GameObject* rotator = engine.createObject("Rotator");
    GameObject* arm = ball("arm", {2, 0}, 0.5f, BodyType::Static, rotator);
    GameObject* sleeper = ball("sleeper", {0, 2.2f});
    steps(60);
    ASSERT_FALSE(body(sleeper)->isAwake());
    for (int i = 0; i < 60; ++i) {
        rotator->transform().rotate(2);
        steps(1);
    }
    EXPECT_EQ(count("sleeper:enter:arm"), 1);
    const Vec3 p = sleeper->transform().position();
    // The arm turns 120 degrees in total and meets the sleeper, which starts at 90, when it is
    // about 27 degrees short of it.
    EXPECT_GT(std::atan2(p.y, p.x) * engine::kRad2Deg, 95) << "pushed round by the arm";
    (void)arm;
}

TEST_F(SleepTest, SleepingCanBeSwitchedOff) {
    world.setAllowSleeping(false);
    GameObject* a = ball("a", {0, 0});
    steps(100);
    EXPECT_TRUE(body(a)->isAwake());
}

}  // namespace physics_test
