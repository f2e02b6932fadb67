// Trigger shapes live apart from the solid ones: they follow their body after each step, meet
// other triggers, and a collider switched between trigger and solid changes its nature fully.

#include <gtest/gtest.h>

#include "tests/physics/PhysicsFixture.h"

namespace physics_test {

using TriggerShapeTest = PhysicsTest;

namespace {
struct MovingAreaCase {
    const char* name;
    BodyType type;
    bool expectEvents;
};
}  // namespace

class TriggerPairs : public PhysicsTest, public ::testing::WithParamInterface<MovingAreaCase> {};

TEST_P(TriggerPairs, AnAreaCarriedIntoAnotherAreaMeetsItOnlyWhenItsBodyMoves) {
    const MovingAreaCase& c = GetParam();
    area("zone", {0, 0}, 1);
    GameObject* probe = area("probe", {5, 0}, 0.5f);
    probe->addComponent<Rigidbody2D>()->setBodyType(c.type);
    steps(1);
    ASSERT_EQ(count("probe:trigger-enter:zone"), 0);
    probe->transform().setPosition({0.5f, 0});
    steps(2);
    const int expected = c.expectEvents ? 1 : 0;
    EXPECT_EQ(count("probe:trigger-enter:zone"), expected);
    EXPECT_EQ(count("zone:trigger-enter:probe"), expected);
    probe->transform().setPosition({5, 0});
    steps(1);
    EXPECT_EQ(count("probe:trigger-exit:zone"), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, TriggerPairs,
                         ::testing::Values(MovingAreaCase{"Kinematic", BodyType::Kinematic, true},
                                           MovingAreaCase{"Dynamic", BodyType::Dynamic, true},
                                           MovingAreaCase{"Static", BodyType::Static, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TriggerShapeTest, ATriggerOnAFlyingBodyEntersOnTheStepItsShapeReachesTheWall) {
    // The wall spans x 1.5 to 2.5; the trigger's edge starts at 0.5 and covers 0.09 a step, so
    // it is 0.01 short after 11 steps and 0.08 in after 12.
    GameObject* wall = engine.createObject("wall");
    wall->transform().setPosition({2, 0});
    wall->addComponent<CircleCollider2D>()->setRadius(0.5f);
    GameObject* probe = ball("probe", {0, 0});
    auto* shape = probe->getComponent<CircleCollider2D>();
    shape->setTrigger(true);
    body(probe)->setVelocity({4.5f, 0});
    steps(11);
    EXPECT_EQ(count("probe:trigger-enter:wall"), 0);
    steps(1);
    EXPECT_EQ(count("probe:trigger-enter:wall"), 1);
    // The shape has moved with its body, and a point query sees it there.
    EXPECT_EQ(world.overlapPoint({0.7f, 0}), shape);
    EXPECT_EQ(world.overlapPoint({-0.45f, 0}), nullptr);
}

TEST_F(TriggerShapeTest, AColliderMadeATriggerStopsPushingAndMadeSolidPushesAgain) {
    GameObject* wall = engine.createObject("wall");
    wall->transform().setPosition({2, 0});
    wall->addComponent<CircleCollider2D>()->setRadius(0.5f);
    GameObject* probe = ball("probe", {0, 0});
    Rigidbody2D* rb = body(probe);
    rb->setMass(2);
    auto* shape = probe->getComponent<CircleCollider2D>();

    rb->setVelocity({3, 0});
    steps(30);
    EXPECT_EQ(count("probe:enter:wall"), 1);
    EXPECT_LT(rb->position().x, 1.1f);  // stopped by the wall

    shape->setTrigger(true);
    rb->setVelocity({3, 0});
    steps(40);
    EXPECT_GT(rb->position().x, 2.5f);  // passed through it
    EXPECT_EQ(count("probe:trigger-enter:wall"), 1);
    EXPECT_EQ(count("probe:trigger-exit:wall"), 1);
    EXPECT_FLOAT_EQ(rb->mass(), 2);

    shape->setTrigger(false);
    rb->setVelocity({-3, 0});
    steps(30);
    EXPECT_EQ(count("probe:enter:wall"), 2);
    EXPECT_GT(rb->position().x, 2.9f);  // stopped on the far side
}

}  // namespace physics_test
