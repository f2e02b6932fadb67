// The world simulating in a turning object's axes: bodies, forces, gravity, joints, points and
// contacts all read in world units, and a body the frame does not carry moves as without one.

#include <gtest/gtest.h>

#include <memory>

#include "tests/physics/PhysicsFixture.h"

namespace physics_test {

namespace {

// Where a flight ended, in world units and degrees, so that runs with and without a frame can be
// compared field by field.
struct FlyerEnd {
    Vec2 position, velocity;
    float rotation = 0;
};

// One way for the rotator to move during a flight. With useFrame false it still moves, but the
// world keeps its own axes.
struct FrameMotion {
    const char* name;
    bool useFrame;
    float turnPerStep;  // degrees
    Vec2 driftPerStep;
};

// A free body flying for 50 steps while an object moves and turns beside it.
FlyerEnd flyWhile(const FrameMotion& m) {
    // Each flight builds its own engine and world, so the plain and framed runs share nothing.
    engine::Engine engine;
    engine::PhysicsWorld world{engine};
    GameObject* rotator = engine.createObject("Rotator");
    rotator->transform().setPosition({3, -2, 0});
    if (m.useFrame)
        world.setFrame(rotator);
    GameObject* flyer = engine.createObject("flyer");
    flyer->transform().setPosition({-4, 1, 0});
    auto* rb = flyer->addComponent<Rigidbody2D>();
    flyer->addComponent<CircleCollider2D>()->setRadius(0.5f);
    rb->setVelocity({2, 1});
    rb->setAngularVelocity(30);
    for (int i = 0; i < 50; ++i) {
        // The rotator moves before the tick, so each step has to deal with a frame that has
        // changed since the last one. A turn of 4 degrees adds up to 200 over the flight.
        rotator->transform().rotate(m.turnPerStep);
        rotator->transform().setPosition(rotator->transform().position() + Vec3{m.driftPerStep});
        engine.tick(0.02f);
    }
    return {rb->position(), rb->velocity(), rb->rotation()};
}

}  // namespace

class FrameMotions : public ::testing::TestWithParam<FrameMotion> {};

// The plain flight is the reference and is itself checked first: 50 steps of 0.02 make one second,
// so x goes from -4 to -2 at speed 2. Without that check, two flights that were wrong in the same
// way would still agree.
TEST_P(FrameMotions, AFreeBodyFliesThroughTheWorldAsItWouldWithoutAFrame) {
    const FlyerEnd plain = flyWhile({"plain", false, 0, {}});
    const FlyerEnd framed = flyWhile(GetParam());
    EXPECT_NEAR(plain.position.x, -4 + 2 * 50 * 0.02f, 1e-3f);
    EXPECT_NEAR(framed.position.x, plain.position.x, 1e-3f);
    EXPECT_NEAR(framed.position.y, plain.position.y, 1e-3f);
    EXPECT_NEAR(framed.velocity.x, plain.velocity.x, 1e-4f);
    EXPECT_NEAR(framed.velocity.y, plain.velocity.y, 1e-4f);
    EXPECT_NEAR(framed.rotation, plain.rotation, 1e-2f);
}

// The name of each case becomes part of the test's name, so it must be unique and made of letters
// and digits only.
INSTANTIATE_TEST_SUITE_P(
    Cases, FrameMotions,
    ::testing::Values(FrameMotion{"StillFrame", true, 0, {}}, FrameMotion{"Turning", true, 4, {}},
                      FrameMotion{"TurningBackwards", true, -7, {}},
                      FrameMotion{"TurningAndDrifting", true, 3, {0.05f, -0.02f}}),
    [](const auto& info) { return std::string(info.param.name); });

// Makes the rotator the world's frame before a test creates any body, so bodies are placed under a
// frame from the start. Tests then turn the rotator and expect world results.
class FrameTest : public PhysicsTest {
protected:
    GameObject* rotator = nullptr;
    void SetUp() override {
        rotator = engine.createObject("Rotator");
        world.setFrame(rotator);
    }
    static void expectNear(Vec2 got, Vec2 want, float tolerance) {
        EXPECT_NEAR(got.x, want.x, tolerance);
        EXPECT_NEAR(got.y, want.y, tolerance);
    }
};

TEST_F(FrameTest, GravityForcesAndVelocitiesAreInWorldDirections) {
    // At a quarter turn the frame's axes are swapped against the world's, so a vector left
    // unconverted would act sideways and fail the checks on x or y.
    rotator->transform().setLocalRotation(90);
    world.setGravity({0, -10});
    GameObject* faller = ball("faller", {0, 0});
    GameObject* pushed = ball("pushed", {10, 0});
    // Without gravity the push is the only thing moving this ball: half a second at speed 3 takes
    // it from 10 to 11.5.
    body(pushed)->setGravityScale(0);
    body(pushed)->addImpulse({3, 0});  // mass 1: 3 units a second to the right
    steps(25);
    EXPECT_EQ(world.gravity(), (Vec2{0, -10}));
    EXPECT_NEAR(body(faller)->position().x, 0, 1e-4f);
    EXPECT_LT(body(faller)->position().y, -1.0f);
    expectNear(body(pushed)->velocity(), {3, 0}, 1e-4f);
    expectNear(body(pushed)->position(), {11.5f, 0}, 1e-3f);
}

TEST_F(FrameTest, AJointToAWorldPointHoldsItWhileTheFrameTurns) {
    GameObject* b = ball("b", {5, 0});
    auto* joint = b->addComponent<DistanceJoint2D>();
    // No distance is set, so the joint measures 5 - 3 = 2 when it is made.
    joint->setConnectedAnchor({3, 0});
    // The velocity is at right angles to the joint, so the ball swings round the point instead of
    // resting. The rotator turns 300 degrees meanwhile; an anchor carried along with the frame
    // would drag the ball away from (3, 0).
    body(b)->setVelocity({0, 2});
    for (int i = 0; i < 60; ++i) {
        rotator->transform().rotate(5);
        steps(1);
    }
    const Vec2 p = body(b)->position();
    EXPECT_NEAR((p - Vec2{3, 0}).length(), 2, 0.02f);
}

TEST_F(FrameTest, ContactPointsAndPointQueriesAreInWorldUnits) {
    GameObject* piece = ball("piece", {0, 0}, 0.5f, BodyType::Static, rotator);
    piece->transform().setLocalPosition({2, 0, 0});
    GameObject* flyer = ball("flyer", {0, 6});
    body(flyer)->setVelocity({0, -5});
    rotator->transform().setLocalRotation(90);  // the piece is at (0, 2) in the world
    // The flyer sinks 0.1 per step and meets the piece after about 30 steps, with its centre at y
    // = 3. The circles then touch at y = 2 + 0.5 = 2.5.
    steps(60);
    ASSERT_EQ(count("flyer:enter:piece"), 1);
    expectNear(log(flyer)->last.point, {0, 2.5f}, 0.1f);
    EXPECT_EQ(world.overlapPoint({0, 2.2f}), piece->getComponent<CircleCollider2D>());
    // This is the piece's place in the frame's own axes; finding it here would mean the query
    // point was not converted.
    EXPECT_EQ(world.overlapPoint({2, 0}), nullptr);
}

TEST_F(FrameTest, ChangingOrLosingTheFrameLeavesEveryBodyWhereItIs) {
    GameObject* piece = ball("piece", {0, 0}, 0.5f, BodyType::Static, rotator);
    piece->transform().setLocalPosition({2, 0, 0});
    GameObject* flyer = ball("flyer", {-5, 5});
    body(flyer)->setVelocity({1, 0});
    // The flyer must keep its straight path of 0.02 per step whatever the frame does, while the
    // piece follows the rotator's total turn.
    auto expectInPlace = [&](int stepsSoFar, float turned) {
        expectNear(body(flyer)->position(), {-5 + stepsSoFar * kStep, 5}, 1e-3f);
        expectNear(body(piece)->position(), Vec2{2, 0}.rotated(turned), 1e-3f);
    };
    rotator->transform().rotate(30);
    steps(10);
    expectInPlace(10, 30);
    // Dropping the frame leaves the rotator's transform alone, so the piece stays at 30 degrees
    // for these ten steps.
    world.setFrame(nullptr);
    steps(10);
    expectInPlace(20, 30);
    world.setFrame(rotator);
    rotator->transform().rotate(30);
    steps(10);
    expectInPlace(30, 60);
    // The world has to let go of a destroyed frame by itself. Only the flyer is checked
    // afterwards, since the piece was the rotator's child.
    engine.destroy(rotator);
    steps(10);
    EXPECT_EQ(world.frameObject(), nullptr);
    expectNear(body(flyer)->position(), {-5 + 40 * kStep, 5}, 1e-3f);
}

}  // namespace physics_test

namespace physics_test {

TEST_F(FrameTest, ANewFrameMadeWithItsBoardPlacesTheBoardWhereItIs) {
    // As between two matches: the old board goes, a new one is built under a new frame.
    rotator->transform().setLocalRotation(50);
    ball("old", {0, 0}, 0.5f, BodyType::Static, rotator)->transform().setLocalPosition({2, 0, 0});
    steps(3);
    engine.destroy(rotator);
    GameObject* board = engine.createObject("Rotator");
    // The new frame is set while its transform is still unturned, straight after one that stood at
    // 50 degrees.
    world.setFrame(board);
    GameObject* piece = engine.createObject("piece", board);
    // The local position is set before the components are added, so the body is made in its final
    // place. ball() would set the position in world terms instead.
    piece->transform().setLocalPosition({0.6f, 0, 0});
    piece->addComponent<Rigidbody2D>()->setBodyType(BodyType::Static);
    piece->addComponent<CircleCollider2D>()->setRadius(0.5f);
    // The centres are 1.05 apart and the radii add up to 1, which leaves a gap of 0.05. A piece
    // still turned by the old 50 degrees would sit near (0.39, 0.46), only about 0.63 away, and
    // would touch.
    GameObject* neighbour = ball("neighbour", {0.6f, 1.05f});  // just clear of it
    // Placed where they are, from the moment they are made.
    expectNear(body(piece)->position(), {0.6f, 0}, 1e-4f);
    expectNear(body(neighbour)->position(), {0.6f, 1.05f}, 1e-4f);
    steps(1);
    expectNear(body(piece)->position(), {0.6f, 0}, 1e-4f);
    EXPECT_EQ(count("neighbour:enter:piece"), 0);
    // An overlap, even a brief one, would have pushed the neighbour and left it some velocity.
    expectNear(body(neighbour)->velocity(), {0, 0}, 1e-5f);
}

}  // namespace physics_test
