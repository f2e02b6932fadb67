/*
 * Checks how forces, impulses and set velocities reach a body, mostly by working out the expected
 * motion from kStep. A force waits for the next step and is then used up, while an impulse shows
 * in the velocity without a step. The exact figures count on no gravity or linear damping acting
 * on the balls.
 */
#include <gtest/gtest.h>

#include "tests/physics/PhysicsFixture.h"

namespace physics_test {

using ForceTest = PhysicsTest;

TEST_F(ForceTest, ForceActsDuringOneStepOnly) {
    GameObject* o = ball("a", {0, 0});
    body(o)->setMass(2);
    body(o)->setVelocity({3, 3});
    body(o)->setVelocity({0, 0});
    body(o)->addForce({10, -4});
    steps(1);
    // Velocity gained is force * time / mass: 10 * 0.02 / 2 = 0.1 along x and -0.04 along y.
    EXPECT_NEAR(body(o)->velocity().x, 10 * kStep / 2, 1e-6);
    EXPECT_NEAR(body(o)->velocity().y, -4 * kStep / 2, 1e-6);
    steps(3);
    EXPECT_NEAR(body(o)->velocity().x, 10 * kStep / 2, 1e-6);
    // Four steps at 0.1 units a second give 0.008; a force still acting would carry it farther.
    EXPECT_NEAR(o->transform().position().x, 4 * kStep * (10 * kStep / 2), 1e-5);
}

TEST_F(ForceTest, ImpulseChangesTheVelocityAtOnce) {
    GameObject* o = ball("a", {0, 0});
    body(o)->setMass(4);
    body(o)->addImpulse({8, 0});
    EXPECT_NEAR(body(o)->velocity().x, 2, 1e-6);
}

TEST_F(ForceTest, StaticAndKinematicBodiesIgnoreForces) {
    for (BodyType type : {BodyType::Static, BodyType::Kinematic}) {
        GameObject* o = ball("a", {0, 0}, 0.5f, type);
        body(o)->addForce({100, 0});
        steps(1);
        EXPECT_EQ(body(o)->velocity(), (Vec2{0, 0}));
        EXPECT_EQ(o->transform().position(), (Vec3{0, 0, 0}));
        // Removed so that the next type does not start on top of this ball.
        engine.destroy(o);
    }
}

TEST_F(ForceTest, MassSurvivesBodyTypeSwitches) {
    GameObject* o = ball("a", {0, 0});
    body(o)->setMass(5);
    body(o)->setBodyType(BodyType::Static);
    body(o)->setBodyType(BodyType::Dynamic);
    body(o)->addForce({50, 0});
    steps(1);
    // With mass 5 the gain is 0.2; a mass lost in the switch would change it.
    EXPECT_NEAR(body(o)->velocity().x, 50 * kStep / 5, 1e-6);
}

TEST_F(ForceTest, BadValuesAreRefused) {
    GameObject* o = ball("a", {0, 0});
    body(o)->setMass(3);
    body(o)->setMass(0);
    body(o)->setMass(-1);
    body(o)->setVelocity({NAN, 0});
    body(o)->addForce({INFINITY, 0});
    EXPECT_EQ(body(o)->mass(), 3);
    // Stepping gives a stored NaN or infinite force the chance to show up in the motion.
    steps(2);
    EXPECT_EQ(body(o)->velocity(), (Vec2{0, 0}));
    EXPECT_TRUE(std::isfinite(o->transform().position().x));
}

TEST_F(ForceTest, VelocitiesMoveAndTurnTheTransform) {
    GameObject* o = ball("a", {1, 2});
    body(o)->setVelocity({5, 0});
    steps(10);
    EXPECT_NEAR(o->transform().position().x, 1 + 10 * kStep * 5, 1e-4);
    EXPECT_NEAR(o->transform().position().y, 2, 1e-6);
    body(o)->setAngularDamping(0);
    // Any damping would slow the turn, and one second at 90 degrees a second must give 90 degrees.
    body(o)->setAngularVelocity(90);
    steps(50);
    EXPECT_NEAR(body(o)->angularVelocity(), 90, 1e-3);
    EXPECT_NEAR(o->transform().rotation(), 90, 0.01);
}

}  // namespace physics_test
