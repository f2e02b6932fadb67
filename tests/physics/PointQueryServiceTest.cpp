/*
 * Asks for objects by point through the engine's service, which a PhysicsPointQuery provides while
 * it exists.
 */
#include "engine/physics/PhysicsPointQuery.h"
#include "engine/scene/PointQuery.h"
#include "tests/physics/PhysicsFixture.h"

namespace physics_test {

TEST_F(PhysicsTest, ThePointQueryServiceAnswersWithTheCollidersOfTheWorld) {
    GameObject* button = area("button", {0, -4}, 0.5f);
    GameObject* bead = ball("bead", {2, 0}, 0.5f, BodyType::Static);
    {
        engine::PhysicsPointQuery query(world);
        steps(1);
        EXPECT_EQ(engine::objectAtPoint(engine, {0.2f, -4.1f}), button);
        EXPECT_EQ(engine::objectAtPoint(engine, {2.3f, 0}), bead);
        EXPECT_EQ(engine::objectAtPoint(engine, {0, 0}), nullptr);
    }
    // Gone with the adapter.
    EXPECT_EQ(engine.service<engine::PointQuery>(), nullptr);
    // The button is still there, so a null answer comes from the missing service, and the lookup
    // has to cope without one.
    EXPECT_EQ(engine::objectAtPoint(engine, {0.2f, -4.1f}), nullptr);
}

}  // namespace physics_test
