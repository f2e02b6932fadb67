/*
 * Drives one ball into another and compares the journal shared by the logs with the events
 * expected. At speed 5 a ball covers 0.1 per step, so a gap of 3 closes in about 30 steps. Checks
 * follow the steps because contacts are found during a tick.
 */
#include <gtest/gtest.h>

#include "tests/physics/PhysicsFixture.h"

namespace physics_test {

using ContactTest = PhysicsTest;

TEST_F(ContactTest, BothSidesHearOfAContactOnceWithTheOtherSidesTagLayerAndName) {
    GameObject* a = ball("a", {-2, 0});
    GameObject* b = ball("b", {2, 0}, 0.5f, BodyType::Static);
    b->setTag("Dock");
    b->setLayer(7);
    a->setLayer(10);
    body(a)->setVelocity({5, 0});
    steps(60);
    // Comparing the whole journal also fixes the order of the two lines and rules out any further
    // logged event.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:enter:b", "b:enter:a"}));
    EXPECT_EQ(log(a)->last.otherTag, "Dock");
    EXPECT_EQ(log(a)->last.otherLayer, 7);
    EXPECT_EQ(log(a)->last.other.get(), b);
    EXPECT_EQ(log(b)->last.otherLayer, 10);
    EXPECT_EQ(log(b)->last.other.get(), a);
    EXPECT_NEAR(log(a)->last.point.x, 1.5f, 0.1f);
}

TEST_F(ContactTest, ANewContactAfterSeparationIsReportedAgain) {
    GameObject* a = ball("a", {-2, 0});
    ball("b", {2, 0}, 0.5f, BodyType::Static);
    body(a)->setVelocity({5, 0});
    steps(40);
    // The jump back separates the pair, and the velocity is set again because the first hit
    // stopped the ball.
    a->transform().setPosition({-2, 0});
    body(a)->setVelocity({5, 0});
    steps(40);
    EXPECT_EQ(count("a:enter:b"), 2);
    EXPECT_EQ(count("b:enter:a"), 2);
}

TEST_F(ContactTest, BodyTypeSwitchesWhileTouchingAreNotNewContacts) {
    GameObject* a = ball("a", {0, 0});
    // Radii of 0.5 + 0.5 at 0.99 apart overlap by 0.01, so they touch from the first step.
    GameObject* b = ball("b", {0.99f, 0});
    steps(1);
    ASSERT_EQ(count("a:enter:b"), 1);
    body(a)->setBodyType(BodyType::Static);
    steps(2);
    body(a)->setBodyType(BodyType::Dynamic);
    steps(2);
    EXPECT_EQ(count("a:enter:b"), 1);
    EXPECT_EQ(count("b:enter:a"), 1);
    (void)b;
}

TEST_F(ContactTest, DisabledComponentsHearNothing) {
    GameObject* a = ball("a", {-2, 0});
    GameObject* b = ball("b", {2, 0}, 0.5f, BodyType::Static);
    log(b)->setEnabled(false);
    body(a)->setVelocity({5, 0});
    steps(60);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:enter:b"}));
}

}  // namespace physics_test
