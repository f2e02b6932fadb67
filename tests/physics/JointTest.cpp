/*
 * Ties balls together with a distance joint and pulls on them to see whether it holds. A joint
 * component only asks for a joint: the world makes it during a later step, once both ends are
 * available. Disabling or destroying it takes effect at once. Tests therefore step before
 * expecting an active joint, and read jointCount() straight after a removal.
 */
#include <gtest/gtest.h>

#include "tests/physics/PhysicsFixture.h"

namespace physics_test {

class JointTest : public PhysicsTest {
protected:
    GameObject* a = nullptr;
    GameObject* b = nullptr;
    DistanceJoint2D* joint = nullptr;

    /// Two touching dynamic circles held 0.95 apart (same colour on the board).
    void joinPair(float distance = 0.95f) {
        a = ball("a", {0, 0});
        b = ball("b", {1, 0});
        joint = a->addComponent<DistanceJoint2D>();
        joint->setConnectedBody(body(b));
        // Turned off so that the joint holds the given distance and not the 1 at which the balls
        // are placed.
        joint->setAutoConfigureDistance(false);
        joint->setDistance(distance);
    }
    float gap() const { return (b->transform().position() - a->transform().position()).length(); }
    // Forces last one step, so they are added again before each tick. They oppose each other along
    // x, and the extra upward part on b makes the pair swing as well.
    void pullApart(int n) {
        for (int i = 0; i < n; ++i) {
            body(b)->addForce({40, 15});
            body(a)->addForce({-40, 0});
            steps(1);
        }
    }
};

TEST_F(JointTest, AJointIsMadeAtTheNextStepAndHoldsItsDistanceAgainstForces) {
    joinPair();
    EXPECT_FALSE(joint->isActive());
    steps(1);
    EXPECT_TRUE(joint->isActive());
    EXPECT_EQ(world.jointCount(), 1);
    pullApart(100);
    EXPECT_NEAR(gap(), 0.95f, 0.02f);
    // The joint's own measure must agree with the transforms, which shows that both were updated
    // by the step.
    EXPECT_NEAR(joint->currentDistance(), gap(), 1e-4);
}

TEST_F(JointTest, AutomaticDistanceMeasuresTheAnchorsWhenMade) {
    a = ball("a", {0, 0});
    b = ball("b", {3, 4});
    joint = a->addComponent<DistanceJoint2D>();
    joint->setConnectedBody(body(b));
    steps(1);
    // The offset (3, 4) has length 5. The joint measures it when it is made, so the step has to
    // come first.
    EXPECT_NEAR(joint->distance(), 5, 1e-5);
}

TEST_F(JointTest, ADisabledJointLetsGoAndHoldsAgainWhenEnabled) {
    joinPair();
    steps(1);
    joint->setEnabled(false);
    EXPECT_FALSE(joint->isActive());
    EXPECT_EQ(world.jointCount(), 0);
    pullApart(20);
    EXPECT_GT(gap(), 1.5f);
    joint->setEnabled(true);
    // The balls are far apart and still flying away, so the joint needs time to bring them back to
    // 0.95.
    steps(60);
    EXPECT_TRUE(joint->isActive());
    EXPECT_NEAR(gap(), 0.95f, 0.02f);
}

TEST_F(JointTest, ADestroyedJointIsGoneFromTheWorld) {
    joinPair();
    steps(1);
    engine.destroy(joint);
    EXPECT_EQ(world.jointCount(), 0);
    pullApart(20);
    EXPECT_GT(gap(), 1.5f);
}

// The joint leaves the world as soon as b is destroyed, but the break is checked after stepping.
// Two steps with a count of one show that it is reported once and not at each step.
TEST_F(JointTest, DestroyingTheConnectedObjectBreaksTheJoint) {
    joinPair();
    int breaks = 0;
    joint->onBreak.add([&](DistanceJoint2D&) { ++breaks; });
    steps(1);
    engine.destroy(b);
    EXPECT_EQ(world.jointCount(), 0);
    steps(2);
    EXPECT_TRUE(joint->isBroken());
    EXPECT_FALSE(joint->isActive());
    EXPECT_EQ(breaks, 1);
    EXPECT_EQ(world.bodyCount(), 1);
}

TEST_F(JointTest, DestroyingTheJointsOwnObjectRemovesBodyAndJoint) {
    joinPair();
    steps(1);
    engine.destroy(a);
    EXPECT_EQ(world.jointCount(), 0);
    EXPECT_EQ(world.bodyCount(), 1);
    // Steps the world with b alone, so anything still pointing at the destroyed body or joint
    // would be used here.
    steps(2);
}

TEST_F(JointTest, BodyTypesSwitchWhileJointsExist) {
    joinPair();
    steps(1);
    const BodyType sequence[] = {BodyType::Static, BodyType::Kinematic, BodyType::Dynamic,
                                 BodyType::Static, BodyType::Dynamic};
    for (BodyType t : sequence) {
        body(a)->setBodyType(t);
        // b takes the opposite role, so one end is dynamic in each round and the joint has
        // something to hold.
        body(b)->setBodyType(t == BodyType::Dynamic ? BodyType::Static : BodyType::Dynamic);
        pullApart(5);
        EXPECT_TRUE(joint->isActive());
        EXPECT_EQ(world.jointCount(), 1);
    }
    body(b)->setBodyType(BodyType::Dynamic);
    body(a)->setBodyType(BodyType::Static);
    pullApart(60);
    EXPECT_NEAR(gap(), 0.95f, 0.02f) << "a static end still holds the dynamic one";
    // a was pulled while it was dynamic too, yet the joint to the static b kept it near its start.
    EXPECT_NEAR(a->transform().position().x, 0, 0.05f);
}

TEST_F(JointTest, AJointBetweenTwoStaticBodiesIsHarmlessAndCanBeDisabled) {
    joinPair();
    body(a)->setBodyType(BodyType::Static);
    body(b)->setBodyType(BodyType::Static);
    steps(2);
    EXPECT_TRUE(joint->isActive());
    joint->setEnabled(false);
    steps(2);
    EXPECT_FALSE(joint->isActive());
    // The joint asks for 0.95 but the balls stay exactly 1 apart, since a static body does not
    // yield to a joint.
    EXPECT_EQ(b->transform().position(), (Vec3{1, 0, 0}));
}

TEST_F(JointTest, ChangingTheDistanceOfAnActiveJointTakesEffect) {
    joinPair();
    steps(1);
    joint->setDistance(2);
    steps(60);
    EXPECT_NEAR(gap(), 2, 0.02f);
    joint->setDistance(-1);
    // A negative distance is refused and the last valid one stays.
    EXPECT_EQ(joint->distance(), 2);
}

TEST_F(JointTest, WithoutAConnectedBodyTheJointHoldsToAWorldPoint) {
    a = ball("a", {0, 0});
    joint = a->addComponent<DistanceJoint2D>();
    // With no connected body the anchor is a point in the world. The ball starts 2 below it, so
    // the sideways force can only swing it round.
    joint->setConnectedAnchor({0, 2});
    joint->setAutoConfigureDistance(false);
    joint->setDistance(2);
    for (int i = 0; i < 60; ++i) {
        body(a)->addForce({30, 0});
        steps(1);
    }
    EXPECT_NEAR((a->transform().position() - Vec3{0, 2, 0}).length(), 2, 0.02f);
}

TEST_F(JointTest, ConnectingAnObjectToItselfIsRefused) {
    a = ball("a", {0, 0});
    joint = a->addComponent<DistanceJoint2D>();
    joint->setConnectedBody(body(a));
    EXPECT_EQ(joint->connectedBody(), nullptr);
    // After the refusal no body is connected, and the world must still step with the joint
    // component in place.
    steps(2);
}

TEST_F(JointTest, AJointWaitsForABodyThatIsOutOfTheSimulation) {
    joinPair();
    b->setActive(false);
    steps(2);
    EXPECT_FALSE(joint->isActive());
    // An inactive body may come back, so the joint waits without breaking, unlike when the body is
    // destroyed.
    EXPECT_FALSE(joint->isBroken());
    b->setActive(true);
    steps(1);
    EXPECT_TRUE(joint->isActive());
}

}  // namespace physics_test
