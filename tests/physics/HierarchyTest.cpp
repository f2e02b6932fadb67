#include <gtest/gtest.h>

#include "tests/physics/PhysicsFixture.h"

namespace physics_test {

// Each case runs twice: in the world's axes, and with the turning parent as the world's frame,
// where everything must come out the same in world terms.
class HierarchyTest : public PhysicsTest, public ::testing::WithParamInterface<bool> {
protected:
    GameObject* rotator = nullptr;

    // The frame is chosen before a test makes its bodies, so both runs go through the same calls
    // afterwards.
    void SetUp() override {
        rotator = engine.createObject("Rotator");
        if (GetParam())
            world.setFrame(rotator);
    }
    static void expectNear(Vec2 got, Vec2 want, float tolerance = 1e-4f) {
        EXPECT_NEAR(got.x, want.x, tolerance);
        EXPECT_NEAR(got.y, want.y, tolerance);
    }
};

TEST_P(HierarchyTest, AStaticBodyUnderATurningParentFollowsItEveryStep) {
    GameObject* e = ball("e", {0, 0}, 0.5f, BodyType::Static, rotator);
    e->transform().setLocalPosition({2, 0, 0});
    for (int i = 1; i <= 30; ++i) {
        rotator->transform().rotate(3);
        steps(1);
        // The expected place is computed afresh from the total turn, so a small error repeated
        // each step would add up and show by 90 degrees.
        expectNear(body(e)->position(), Vec2{2, 0}.rotated(3.0f * i));
        EXPECT_NEAR(body(e)->rotation(), 3.0f * i, 1e-3);
    }
}

TEST_P(HierarchyTest, ACarriedStaticBodyShowsNoVelocityAndAFarJumpLandsAtOnce) {
    GameObject* e = ball("e", {0, 0}, 0.5f, BodyType::Static, rotator);
    e->transform().setLocalPosition({2, 0, 0});
    rotator->transform().rotate(10);
    steps(1);
    expectNear(body(e)->position(), Vec2{2, 0}.rotated(10));
    // The carry comes from the parent and not from the body's own motion, hence exact zeros.
    EXPECT_EQ(body(e)->velocity().x, 0);
    EXPECT_EQ(body(e)->velocity().y, 0);
    EXPECT_EQ(body(e)->angularVelocity(), 0);
    // Standing still again, it stays where it is: nothing of the carry is left over.
    steps(5);
    expectNear(body(e)->position(), Vec2{2, 0}.rotated(10));
    // Farther than a step can carry (Box2D caps a body's motion per step): placed at once.
    rotator->transform().setLocalPosition({30, 0, 0});
    // The turn is now 10 + 170 = 180 degrees, which puts the child at (30, 0) + (-2, 0) = (28, 0).
    rotator->transform().rotate(170);
    steps(1);
    expectNear(body(e)->position(), Vec2{30, 0} + Vec2{2, 0}.rotated(180));
}

TEST_P(HierarchyTest, ABodyMeetsTheStaticChildWhereTheTurnHasCarriedIt) {
    GameObject* e = ball("e", {0, 0}, 0.5f, BodyType::Static, rotator);
    e->transform().setLocalPosition({2, 0, 0});
    GameObject* flyer = ball("flyer", {0, 6});
    body(flyer)->setVelocity({0, -5});
    // Turned before the first step, so the child must already be at (0, 2) when the flyer comes
    // down. The flyer stops one diameter above it, at y = 3.
    rotator->transform().setLocalRotation(90);
    steps(60);
    EXPECT_EQ(count("flyer:enter:e"), 1);
    EXPECT_NEAR(flyer->transform().position().y, 3, 0.05f);
    EXPECT_NEAR(flyer->transform().position().x, 0, 0.01f);
}

TEST_P(HierarchyTest, ADynamicChildIsCarriedByItsParentAndKeepsMoving) {
    GameObject* e = ball("e", {1, 0}, 0.5f, BodyType::Dynamic, rotator);
    body(e)->setVelocity({0, 1});
    steps(1);
    // The jump adds 10 to x while the body's own motion adds 0.02 to y per step, giving (11,
    // 0.04). Seen from the parent only the own motion remains.
    rotator->transform().setLocalPosition({10, 0, 0});
    steps(1);
    expectNear(body(e)->position(), {11, 2 * kStep}, 1e-3f);
    EXPECT_NEAR(body(e)->velocity().y, 1, 1e-5);
    expectNear(e->transform().localPosition().xy(), {1, 2 * kStep}, 1e-3f);
}

// The step writes a moving body's transform; a placement the game makes after that wins at the
// next step, and a body left alone goes on from where the step put it.
TEST_P(HierarchyTest, AMovingChildTakesThePlacementTheGameGivesItAfterAStep) {
    rotator->transform().setLocalRotation(30);
    GameObject* e = ball("e", {1, 0}, 0.5f, BodyType::Dynamic, rotator);
    e->transform().setLocalPosition({1, 0, 0});
    body(e)->setVelocity(Vec2{0, 1}.rotated(30));
    steps(3);
    expectNear(e->transform().localPosition().xy(), {1, 3 * kStep}, 1e-3f);
    e->transform().setLocalPosition({-2, 0, 0});
    steps(1);
    expectNear(e->transform().localPosition().xy(), {-2, kStep}, 1e-3f);
    expectNear(body(e)->position(), Vec2{-2, kStep}.rotated(30), 1e-3f);
    // Grown while it moves: its shape keeps the new size step after step.
    e->transform().setLocalScale({2, 2, 1});
    steps(1);
    expectNear(e->transform().localPosition().xy(), {-2, 2 * kStep}, 1e-3f);
    steps(2);
    EXPECT_FLOAT_EQ(e->getComponent<CircleCollider2D>()->worldRadius(), 1.0f);
    e->transform().setLocalPosition({-2, 2 * kStep, 0});
    // Carried by the turn, still moving as it moved in the world.
    rotator->transform().rotate(60);
    steps(1);
    expectNear(body(e)->position(), Vec2{-2, 2 * kStep}.rotated(90) + Vec2{0, kStep}.rotated(30),
               1e-3f);
}

TEST_P(HierarchyTest, ReparentingKeepsTheBodyWhereItIs) {
    rotator->transform().setLocalRotation(45);
    rotator->transform().setLocalPosition({3, 1, 0});
    GameObject* e = ball("e", {2, 2});
    steps(1);
    e->setParent(rotator);
    steps(1);
    expectNear(body(e)->position(), {2, 2});
    rotator->transform().rotate(90);
    steps(1);
    // Relative to the parent at (3, 1) the ball sits at (-1, 1). A further 90 degrees turns that
    // into (-1, -1), so it ends at (2, 0); the first 45 degrees came before the parenting and do
    // not count.
    const Vec2 expected = Vec2{-1, 1}.rotated(90) + Vec2{3, 1};
    expectNear(body(e)->position(), expected, 1e-3f);
}

TEST_P(HierarchyTest, TheRadiusFollowsTheWorldScale) {
    rotator->transform().setLocalScale({2, 2, 1});
    GameObject* e = ball("e", {0, 0}, 0.5f, BodyType::Static, rotator);
    e->transform().setLocalScale({1, 1.5f, 1});
    steps(1);
    auto* circle = e->getComponent<CircleCollider2D>();
    // Parent and child scales multiply to 2 in x and 3 in y, and 0.5 * 3 = 1.5.
    EXPECT_FLOAT_EQ(circle->worldRadius(), 1.5f);  // the larger axis
    e->transform().setLocalScale({0.25f, 0.25f, 1});
    steps(1);
    // Now both axes are 2 * 0.25 = 0.5, so the radius is 0.25 and lies between the two points
    // queried below.
    EXPECT_FLOAT_EQ(circle->worldRadius(), 0.25f);
    EXPECT_EQ(world.overlapPoint({0.3f, 0}), nullptr);
    EXPECT_EQ(world.overlapPoint({0.2f, 0}), circle);
}

TEST_P(HierarchyTest, AGrownCircleTouchesWhatItNowReaches) {
    GameObject* e = ball("e", {0, 0}, 0.5f, BodyType::Static);
    ball("n", {1.5f, 0});
    steps(2);
    ASSERT_EQ(count("n:enter:e"), 0);
    // The radius grows to 1, and 1 + 0.5 just reaches the neighbour 1.5 away. Neither ball moves,
    // so the contact has to come from the scale alone.
    e->transform().setLocalScale({2, 2, 1});
    steps(1);
    EXPECT_EQ(count("n:enter:e"), 1);
}

INSTANTIATE_TEST_SUITE_P(Axes, HierarchyTest, ::testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "InTheRotatorsAxes" : "InWorldAxes");
});

}  // namespace physics_test
