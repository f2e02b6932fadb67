/*
 * Changes bodies, joints, colliders, layers and whole objects from inside contact and trigger
 * callbacks and checks that the world ends up in the state asked for. A test attaches a reaction
 * through log(), and the reaction makes its changes while contacts are being reported. The
 * parameterised tests run both inside engine frames and outside them, because destruction takes
 * effect at a different moment in each.
 */
#include <gtest/gtest.h>

#include "tests/physics/PhysicsFixture.h"

// Box2D aborts the process on a failed assertion: each test here passes only if no change
// made from a callback reaches one.

namespace physics_test {

// true: steps run inside engine frames (destruction is deferred to the frame's end);
// false: the world is stepped directly, outside a frame (destruction happens at once).
class CallbackSafetyTest : public PhysicsTest, public ::testing::WithParamInterface<bool> {
protected:
    // Advances by the same time in both modes, so a test can use one step count for the two.
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            if (GetParam())
                engine.tick(kStep);
            else
                world.step(kStep);
        }
    }
};

TEST_P(CallbackSafetyTest, AContactCallbackMayDoEverythingItIsAllowedTo) {
    GameObject* dock = ball("Dock", {0, 0}, 1, BodyType::Static);
    dock->setTag("Dock");
    GameObject* flyer = ball("flyer", {0, 5});
    GameObject* c = ball("c", {4, 0});
    GameObject* e = ball("e", {4, 2});
    GameObject* f = ball("f", {-4, 0});
    auto* oldJoint = c->addComponent<DistanceJoint2D>();
    oldJoint->setConnectedBody(body(e));
    auto* keptJoint = f->addComponent<DistanceJoint2D>();
    keptJoint->setConnectedBody(body(c));
    body(flyer)->setVelocity({0, -8});
    // One step first, so both joints are live in the world when the callback changes them.
    step(1);
    ASSERT_EQ(world.jointCount(), 2);

    Handle<DistanceJoint2D> newJoint;
    Handle<GameObject> spawned, eHandle(e), cHandle(c);
    int calls = 0;
    log(flyer)->react = [&](const std::string& hook, const Collision& hit) {
        // The counter is raised only when the first two checks let the call through, so it counts
        // "enter" events with the dock. The first passes; a second one would be ignored here but
        // would fail the check of calls below.
        if (hook != "enter" || hit.otherTag != "Dock" || calls++)
            return;
        flyer->setParent(dock);
        // Four changes in a row; only the last, Static, may remain.
        body(flyer)->setBodyType(BodyType::Static);
        body(flyer)->setBodyType(BodyType::Dynamic);
        body(flyer)->setBodyType(BodyType::Kinematic);
        body(flyer)->setBodyType(BodyType::Static);
        body(e)->setBodyType(BodyType::Static);
        auto* j = flyer->addComponent<DistanceJoint2D>();
        j->setConnectedBody(body(c));
        j->setAutoConfigureDistance(false);
        j->setDistance(2);
        newJoint = j;
        engine.destroy(oldJoint);
        // Switching off and on again must leave the joint active and counted once.
        keptJoint->setEnabled(false);
        keptJoint->setEnabled(true);
        // The joint to this object was destroyed just above and its body type was changed in this
        // same callback, so several changes to one object meet here.
        engine.destroy(e);
        // Creates an object with a body and pushes it while contacts are still being handled.
        GameObject* s = ball("spawned", {0, 1.2f});
        body(s)->addForce({0, 100});
        spawned = s;
        body(f)->setVelocity({3, 0});
        body(f)->addForce({0, 20});
        // Removes the collider but not the body, which keptJoint still needs to stay active.
        engine.destroy(f->getComponent<CircleCollider2D>());
        c->setLayer(11);
        world.setLayerCollision(11, 10, false);
        flyer->getComponent<CircleCollider2D>()->setRadius(0.6f);
        c->getComponent<CircleCollider2D>()->setTrigger(true);
        // The flyer is already a child of the dock, so this moves a static body through its
        // parent.
        dock->transform().rotate(30);
    };
    // The other side of the same contact changes its own body type as well, so both ends are
    // altered in one round of callbacks.
    log(dock)->react = [&](const std::string& hook, const Collision& hit) {
        if (hook == "enter" && hit.otherName == "flyer")
            body(dock)->setBodyType(BodyType::Kinematic);
    };
    step(40);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(eHandle);
    ASSERT_TRUE(newJoint);
    EXPECT_TRUE(newJoint->isActive());
    EXPECT_TRUE(keptJoint->isActive());
    EXPECT_TRUE(spawned);
    // Of the two joints at the start one was destroyed and one was added: 2 - 1 + 1 = 2.
    EXPECT_EQ(world.jointCount(), 2);
    EXPECT_EQ(body(flyer)->bodyType(), BodyType::Static);
    EXPECT_EQ(flyer->parent(), dock);
    // The new joint has pulled c to the distance of 2 set in the callback.
    EXPECT_NEAR((c->transform().position() - flyer->transform().position()).length(), 2, 0.05f);
}

TEST_P(CallbackSafetyTest, ACallbackMayDestroyTheOtherObjectItsOwnAndBodiesElsewhere) {
    GameObject* a = ball("a", {-2, 0});
    GameObject* b = ball("b", {2, 0}, 0.5f, BodyType::Static);
    GameObject* c = ball("c", {0, 3}, 0.5f, BodyType::Static);
    auto* joint = c->addComponent<DistanceJoint2D>();
    joint->setConnectedBody(body(a));
    body(a)->setVelocity({6, 0});
    log(a)->react = [&](const std::string&, const Collision& hit) {
        engine.destroy(hit.other.get());
        engine.destroy(a);
        engine.destroy(c);
    };
    // Handles are taken before stepping, since the plain pointers are no longer valid once the
    // objects are destroyed.
    Handle<GameObject> ha(a), hb(b), hc(c);
    step(60);
    EXPECT_FALSE(ha);
    EXPECT_FALSE(hb);
    EXPECT_FALSE(hc);
    EXPECT_EQ(world.bodyCount(), 0);
    EXPECT_EQ(world.jointCount(), 0);
    // Inside a frame the other side is still there when its turn comes; outside one it is gone.
    EXPECT_EQ(count("b:enter:a"), GetParam() ? 1 : 0);
    EXPECT_EQ(count("a:enter:b"), 1);
}

TEST_P(CallbackSafetyTest, OneCallbackDestroyingTheObjectOfALaterContactOfTheSameStep) {
    GameObject* hub = ball("hub", {0, 0}, 1, BodyType::Static);
    // At 1.4 from the centre both balls already overlap the hub of radius 1, so the same step
    // reports two contacts. The first call destroys both balls, and the second contact is then
    // about an object already marked or gone.
    GameObject* left = ball("left", {-1.4f, 0});
    GameObject* right = ball("right", {1.4f, 0});
    Handle<GameObject> hl(left), hr(right);
    log(hub)->react = [&](const std::string&, const Collision&) {
        // Checked through handles because a second call may come after the objects are gone.
        if (hl)
            engine.destroy(hl.get());
        if (hr)
            engine.destroy(hr.get());
    };
    step(5);
    EXPECT_FALSE(hl);
    EXPECT_FALSE(hr);
    EXPECT_EQ(world.bodyCount(), 1);
    (void)hub;
}

TEST_P(CallbackSafetyTest, ATriggerCallbackMayDestroyTheAreaOrTheBody) {
    GameObject* zone = area("zone", {0, 0}, 2);
    GameObject* inside = ball("inside", {0, 0});
    GameObject* other = area("other", {10, 0}, 2);
    GameObject* visitor = ball("visitor", {10, 0});
    // The body's side destroys the area during a stay. The overlap must then end properly: one
    // stay, and one exit even though the area is being removed.
    log(inside)->react = [&](const std::string& hook, const Collision&) {
        if (hook == "trigger-stay")
            engine.destroy(zone);
    };
    // The reverse case: the area destroys its visitor on entry and must still be told of the exit.
    log(other)->react = [&](const std::string& hook, const Collision&) {
        if (hook == "trigger-enter")
            engine.destroy(visitor);
    };
    step(5);
    EXPECT_EQ(count("inside:trigger-exit:zone"), 1);
    EXPECT_EQ(count("inside:trigger-stay:zone"), 1);
    EXPECT_EQ(count("other:trigger-exit:visitor"), 1);
    EXPECT_EQ(world.bodyCount(), 2);  // "inside" and the area without a body left: "other"
}

// Bool() gives both values; the function names the two runs by mode, where the default would be
// plain indexes.
INSTANTIATE_TEST_SUITE_P(Frames, CallbackSafetyTest, ::testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "InsideFrames" : "OutsideFrames");
});

}  // namespace physics_test

namespace physics_test {

using NestedStepTest = PhysicsTest;

TEST_F(NestedStepTest, AStepAskedForFromAHandlerIsIgnored) {
    GameObject* a = ball("a", {0, 0});
    ball("b", {0.9f, 0});
    int nested = 0;
    log(a)->react = [&](const std::string&, const Collision&) {
        ++nested;
        // Called while the outer step is still reporting contacts. It must return without
        // simulating, or the reports could start again inside themselves.
        world.step(kStep);
    };
    steps(3);
    EXPECT_EQ(nested, 1);
    // The other side of the contact is still reported after the ignored call, so the outer step
    // finished its round.
    EXPECT_EQ(count("b:enter:a"), 1);
}

}  // namespace physics_test
