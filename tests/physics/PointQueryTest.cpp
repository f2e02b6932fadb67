/*
 * Asks the world which collider lies under a point, with overlaps, filters and moved or disabled
 * objects. When several match, the lowest z wins, then the oldest. Queries read the colliders as
 * last synced: a moved transform needs a step or syncTransforms(), while enabling, disabling and
 * destroying count at once.
 */
#include <gtest/gtest.h>

#include "tests/physics/PhysicsFixture.h"

namespace physics_test {

class PointQueryTest : public PhysicsTest {
protected:
    engine::Collider2D* circleOf(GameObject* o) { return o->getComponent<CircleCollider2D>(); }
};

TEST_F(PointQueryTest, FindsTheColliderUnderAPointOrNothing) {
    GameObject* a = ball("a", {0, 0}, 1);
    GameObject* b = area("b", {5, 0}, 1);
    steps(1);
    EXPECT_EQ(world.overlapPoint({0.5f, 0.5f}), circleOf(a));
    EXPECT_EQ(world.overlapPoint({5.9f, 0}), circleOf(b));
    // The first circle ends at x = 1 and the second begins at 4, so this point is in neither.
    EXPECT_EQ(world.overlapPoint({2.5f, 0}), nullptr);
    EXPECT_EQ(world.overlapPoint({NAN, 0}), nullptr);
}

TEST_F(PointQueryTest, TheLowestZWinsThenTheOldest) {
    GameObject* back = ball("back", {0, 0}, 1, BodyType::Static);
    GameObject* front = ball("front", {0.2f, 0}, 1, BodyType::Static);
    GameObject* twin = ball("twin", {-0.2f, 0}, 1, BodyType::Static);
    back->transform().setPosition({0, 0, 1});
    front->transform().setPosition({0.2f, 0, -1});
    twin->transform().setPosition({-0.2f, 0, -1});
    steps(1);
    // All three cover the origin. front and twin share z = -1, and front was made first.
    EXPECT_EQ(world.overlapPoint({0, 0}), circleOf(front));
    engine.destroy(front);
    EXPECT_EQ(world.overlapPoint({0, 0}), circleOf(twin));
}

TEST_F(PointQueryTest, LayerMaskAndTriggersFilter) {
    GameObject* solid = ball("solid", {0, 0}, 1, BodyType::Static);
    GameObject* zone = area("zone", {0, 0}, 1);
    solid->setLayer(3);
    zone->setLayer(4);
    // The lower z puts the trigger in front, so solid can only be found when a filter removes the
    // zone.
    zone->transform().setPosition({0, 0, -1});
    steps(1);
    EXPECT_EQ(world.overlapPoint({0, 0}), circleOf(zone));
    EXPECT_EQ(world.overlapPoint({0, 0}, engine::PhysicsWorld::kAllLayers, false), circleOf(solid));
    // The mask has one bit per layer: bit 3 lets only solid through, and bit 5 matches neither
    // object.
    EXPECT_EQ(world.overlapPoint({0, 0}, 1u << 3), circleOf(solid));
    EXPECT_EQ(world.overlapPoint({0, 0}, 1u << 5), nullptr);
}

TEST_F(PointQueryTest, AQuerySeesTheLastSync) {
    GameObject* a = ball("a", {0, 0}, 1, BodyType::Static);
    steps(1);
    a->transform().setPosition({10, 0});
    // The transform has moved but the collider has not, so the old place still answers.
    EXPECT_EQ(world.overlapPoint({0, 0}), circleOf(a));
    world.syncTransforms();
    EXPECT_EQ(world.overlapPoint({0, 0}), nullptr);
    EXPECT_EQ(world.overlapPoint({10, 0}), circleOf(a));
}

TEST_F(PointQueryTest, DisabledCollidersAreNotFound) {
    GameObject* a = ball("a", {0, 0}, 1);
    circleOf(a)->setEnabled(false);
    EXPECT_EQ(world.overlapPoint({0, 0}), nullptr);
    // The collider is switched on again under an inactive object, which must still hide it. Both
    // have to be on to be found.
    a->setActive(false);
    circleOf(a)->setEnabled(true);
    EXPECT_EQ(world.overlapPoint({0, 0}), nullptr);
    a->setActive(true);
    EXPECT_EQ(world.overlapPoint({0, 0}), circleOf(a));
}

}  // namespace physics_test
