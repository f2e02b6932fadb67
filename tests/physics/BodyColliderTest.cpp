/*
 * Checks what happens to simulated bodies, colliders and joints as components, objects, scenes and
 * the world itself come and go in different orders. A test builds a small setup with the fixture's
 * helpers, advances it by fixed steps, then compares the world's counts, the positions and the
 * journal of contact events.
 */
#include <gtest/gtest.h>

#include "tests/physics/PhysicsFixture.h"

namespace physics_test {

using BodyColliderTest = PhysicsTest;

TEST_F(BodyColliderTest, ABodyAddedAfterItsColliderTakesTheColliderOver) {
    GameObject* o = engine.createObject("late");
    o->addComponent<CircleCollider2D>();
    EXPECT_EQ(world.bodyCount(), 1) << "a collider alone has a static body of its own";
    auto* rb = o->addComponent<Rigidbody2D>();
    // Still one: the collider's own static body is replaced, and no second body is added beside
    // it.
    EXPECT_EQ(world.bodyCount(), 1);
    EXPECT_EQ(o->getComponent<CircleCollider2D>()->attachedRigidbody(), rb);
    rb->setVelocity({1, 0});
    steps(5);
    EXPECT_NEAR(o->transform().position().x, 5 * kStep, 1e-5);
}

TEST_F(BodyColliderTest, RemovingTheBodyLeavesAStaticCollider) {
    GameObject* o = ball("o", {0, 0});
    GameObject* hitter = ball("hitter", {-3, 0});
    // Destroys just the rigid body component; the object and its collider stay and must still stop
    // the hitter.
    engine.destroy(body(o));
    EXPECT_EQ(o->getComponent<CircleCollider2D>()->attachedRigidbody(), nullptr);
    EXPECT_TRUE(o->getComponent<CircleCollider2D>()->simulated());
    body(hitter)->setVelocity({5, 0});
    steps(60);
    EXPECT_EQ(count("hitter:enter:o"), 1);
    EXPECT_EQ(o->transform().position(), (Vec3{0, 0, 0}));
}

TEST_F(BodyColliderTest, AnInactiveObjectLeavesTheSimulationAndComesBackWithItsMotion) {
    GameObject* o = ball("o", {0, 0});
    body(o)->setVelocity({2, 0});
    steps(1);
    o->setActive(false);
    // The world holds no body for the object now, so the velocity checked further down has to be
    // kept outside the world.
    EXPECT_EQ(world.bodyCount(), 0);
    steps(5);
    EXPECT_NEAR(o->transform().position().x, 2 * kStep, 1e-5) << "frozen while inactive";
    o->setActive(true);
    EXPECT_EQ(world.bodyCount(), 1);
    steps(1);
    EXPECT_NEAR(body(o)->velocity().x, 2, 1e-5);
    // Two active steps at 2 units per second make 4 * kStep; the five steps spent inactive add
    // nothing.
    EXPECT_NEAR(o->transform().position().x, 4 * kStep, 1e-5);
}

TEST_F(BodyColliderTest, ComponentsMadeWithoutAWorldStayInert) {
    // This engine has no physics world, unlike the fixture's, so the calls below must be accepted
    // without effect.
    engine::Engine bare;
    GameObject* o = bare.createObject("o");
    auto* rb = o->addComponent<Rigidbody2D>();
    o->addComponent<CircleCollider2D>();
    auto* j = o->addComponent<DistanceJoint2D>();
    rb->setVelocity({1, 0});
    rb->addForce({5, 0});
    bare.tick(kStep);
    EXPECT_FALSE(rb->simulated());
    EXPECT_FALSE(j->isActive());
    EXPECT_EQ(o->transform().position(), (Vec3{0, 0, 0}));
}

TEST_F(BodyColliderTest, TheWorldMayGoBeforeItsObjects) {
    // This second world takes over as the engine's physics service, so the balls made next belong
    // to it. Once it is gone the service is empty; the fixture's world is not put back.
    auto other = std::make_unique<engine::PhysicsWorld>(engine);
    GameObject* a = ball("a", {0, 0});
    GameObject* b = ball("b", {1, 0});
    a->addComponent<DistanceJoint2D>()->setConnectedBody(body(b));
    steps(2);
    other.reset();
    EXPECT_EQ(engine.service<engine::PhysicsWorld>(), nullptr);
    steps(2);
    // Destroys an object whose joint and body outlived their world, so the clean-up must not reach
    // into the freed world.
    engine.destroy(a);
    body(b)->setVelocity({1, 0});
    steps(1);
    EXPECT_FALSE(body(b)->simulated());
}

}  // namespace physics_test

namespace physics_test {

TEST_F(BodyColliderTest, ASceneLoadTakesTheOldScenesBodiesAndJointsAway) {
    engine.registerScene("first", [this](engine::Engine&) {
        GameObject* a = ball("a", {0, 0});
        GameObject* b = ball("b", {1, 0});
        a->addComponent<DistanceJoint2D>()->setConnectedBody(body(b));
        area("zone", {0, 0}, 3);
    });
    engine.registerScene("second", [this](engine::Engine&) { ball("c", {0, 0}); });
    engine.loadScene("first");
    steps(2);
    // Two balls and the area, whose collider has a static body of its own.
    ASSERT_EQ(world.bodyCount(), 3);
    ASSERT_EQ(world.jointCount(), 1);
    engine.loadScene("second");
    EXPECT_EQ(world.bodyCount(), 1);
    EXPECT_EQ(world.jointCount(), 0);
    // Drops the first scene's events, so an entry found afterwards can only be a late report about
    // objects that are gone.
    journal.clear();
    steps(2);
    EXPECT_TRUE(journal.empty()) << "nothing of the old scene is reported";
}

}  // namespace physics_test
