/*
 * Switches layer pairs on and off and checks that contacts, triggers and layersCollide() agree. A
 * ball flies at a static one: stopped, it stays near x = 1; let through, it goes on past it.
 * Changes to the matrix or to an object's layer count from the next step, also for circles that
 * already overlap.
 */
#include <gtest/gtest.h>

#include "tests/physics/PhysicsFixture.h"

namespace physics_test {

// Two layers and whether they should collide while 10 against 11 is off.
struct LayerCase {
    int a, b;
    bool collide;
};

class LayerMatrixTest : public PhysicsTest, public ::testing::WithParamInterface<LayerCase> {};

// The match switches off 10 against 11 and nothing else.
TEST_P(LayerMatrixTest, PairsFollowTheMatrixForContactsAndTriggers) {
    const LayerCase& c = GetParam();
    world.setLayerCollision(10, 11, false);
    EXPECT_EQ(world.layersCollide(c.a, c.b), c.collide);
    // Asked in both orders because a pair has a single setting, whichever layer is named first.
    EXPECT_EQ(world.layersCollide(c.b, c.a), c.collide);

    GameObject* a = ball("a", {-2, 0});
    GameObject* b = ball("b", {2, 0}, 0.5f, BodyType::Static);
    // Placed 5 above the flight path, so the first run cannot reach it.
    GameObject* zone = area("zone", {0, 5}, 1);
    a->setLayer(c.a);
    b->setLayer(c.b);
    zone->setLayer(c.b);
    body(a)->setVelocity({5, 0});
    steps(60);
    EXPECT_EQ(count("a:enter:b"), c.collide ? 1 : 0);
    // Unhindered, 60 steps of 0.1 take the ball from -2 to 4, well past 2.
    EXPECT_EQ(a->transform().position().x < 2, c.collide) << "a passes through when off";

    a->transform().setPosition({0, 5});
    body(a)->setVelocity({0, 0});
    steps(2);
    EXPECT_EQ(count("a:trigger-enter:zone"), c.collide ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Pairs, LayerMatrixTest,
                         ::testing::Values(LayerCase{10, 11, false}, LayerCase{11, 10, false},
                                           LayerCase{10, 10, true}, LayerCase{11, 11, true},
                                           LayerCase{10, 0, true}, LayerCase{31, 11, true}));

using LayerSwitchTest = PhysicsTest;

TEST_F(LayerSwitchTest, ChangingTheMatrixOrAnObjectsLayerActsAtTheNextStep) {
    GameObject* a = ball("a", {0, 0});
    GameObject* b = ball("b", {3, 0}, 0.5f, BodyType::Static);
    a->setLayer(10);
    b->setLayer(11);
    world.setLayerCollision(10, 11, false);
    body(a)->setVelocity({5, 0});
    steps(24);  // a now overlaps b without touching it
    ASSERT_EQ(count("a:enter:b"), 0);
    // After 2.4 units the centres are 0.6 apart, so the circles overlap. Layer 12 is not switched
    // off, and the contact must start without either ball moving away first.
    b->setLayer(12);
    steps(1);
    EXPECT_EQ(count("a:enter:b"), 1);

    world.setLayerCollision(10, 12, false);
    a->transform().setPosition({0, 0});
    body(a)->setVelocity({5, 0});
    // Cleared so that the contact from the first half is not counted again.
    journal.clear();
    steps(60);
    EXPECT_EQ(count("a:enter:b"), 0);
    EXPECT_GT(a->transform().position().x, 3);
}

TEST_F(LayerSwitchTest, LayersOutsideTheRangeChangeNothing) {
    world.setLayerCollision(-1, 3, false);
    world.setLayerCollision(3, 32, false);
    // Layers run from 0 to 31. A bad index must not change another entry of row 3, so the whole
    // row is read.
    for (int l = 0; l < 32; ++l)
        EXPECT_TRUE(world.layersCollide(3, l));
    EXPECT_FALSE(world.layersCollide(3, 32));
}

}  // namespace physics_test
