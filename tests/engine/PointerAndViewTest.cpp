/*
 * Checks the single pointer made from touches and the mouse, the conversion from screen pixels to
 * world units, and the query for the object under a point. The last two go through services
 * registered with the engine. Without one, the conversion falls back to a default view and the
 * query finds nothing.
 */
#include <gtest/gtest.h>

#include "engine/input/PrimaryPointer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/PointQuery.h"
#include "engine/scene/ScreenView.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Injects one event and ticks a frame, because input state changes only when a frame begins.
void send(engine::Engine& e, engine::InputEvent::Type type, engine::Vec2 at, int finger = 0) {
    e.input().inject({type, finger, at});
    e.tick(kFrame);
}

}  // namespace

TEST(PrimaryPointer, TheMouseStandsInForAMissingTouch) {
    using T = engine::InputEvent::Type;
    using P = engine::TouchPhase;
    engine::Engine e;
    e.tick(kFrame);
    EXPECT_FALSE(engine::primaryPointer(e.input()));
    send(e, T::MouseDown, {10, 20});
    EXPECT_EQ(engine::primaryPointer(e.input())->phase, P::Began);
    send(e, T::MouseMove, {30, 40});
    auto held = engine::primaryPointer(e.input());
    EXPECT_EQ(held->phase, P::Moved);
    EXPECT_EQ(held->position, (engine::Vec2{30, 40}));
    send(e, T::MouseUp, {30, 40});
    EXPECT_TRUE(engine::primaryPointer(e.input())->ended());
    // The ended pointer is visible for one frame, then there is none.
    e.tick(kFrame);
    EXPECT_FALSE(engine::primaryPointer(e.input()));
}

TEST(PrimaryPointer, TheFirstTouchWinsOverTheMouse) {
    using T = engine::InputEvent::Type;
    engine::Engine e;
    // Injected without a tick, so that the mouse press and the touch arrive in the same frame and
    // compete.
    e.input().inject({T::MouseDown, 0, {1, 1}});
    send(e, T::TouchDown, {50, 60}, 3);
    auto p = engine::primaryPointer(e.input());
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->began());
    EXPECT_EQ(p->position, (engine::Vec2{50, 60}));
}

TEST(ScreenView, TheDefaultViewShowsTenUnitsOverTheScreenHeight) {
    engine::Engine e;
    e.input().setScreenSize({540, 960});
    EXPECT_EQ(engine::screenToWorld(e, {270, 480}), (engine::Vec2{0, 0}));
    // Ten units over 960 pixels make 96 pixels a unit. The top left corner is 270 pixels left of
    // the centre and 480 above it: -270 / 96 = -2.8125 and 480 / 96 = 5.
    const engine::Vec2 corner = engine::screenToWorld(e, {0, 960});
    EXPECT_NEAR(corner.x, -2.8125f, 1e-5);
    EXPECT_NEAR(corner.y, 5, 1e-5);
    // With {0, 0} as the second argument the result is the third, (1, 2).
    EXPECT_EQ(engine::orthographicScreenToWorld({5, 5}, {0, 0}, {1, 2}, 5), (engine::Vec2{1, 2}));
}

TEST(ScreenView, ARegisteredViewDecides) {
    struct Shifted : engine::ScreenView {
        engine::Vec2 screenToWorld(engine::Vec2 p) const override { return {p.x + 1, p.y}; }
    } view;
    engine::Engine e;
    // The interface type must be spelled out: services are found by type, and deduction would file
    // this one under Shifted.
    e.setService<engine::ScreenView>(&view);
    EXPECT_EQ(engine::screenToWorld(e, {3, 4}), (engine::Vec2{4, 4}));
}

TEST(PointQuery, NothingIsUnderAPointWithoutAQueryAndTheRegisteredOneAnswers) {
    engine::Engine e;
    EXPECT_EQ(engine::objectAtPoint(e, {0, 0}), nullptr);
    auto* parent = e.createObject("parent");
    auto* child = e.createObject("child", parent);
    struct Always : engine::PointQuery {
        engine::GameObject* hit = nullptr;
        engine::GameObject* objectAt(engine::Vec2) const override { return hit; }
    } query;
    query.hit = child;
    e.setService<engine::PointQuery>(&query);
    EXPECT_EQ(engine::objectAtPoint(e, {0, 0}), child);
    // The first argument is tested for being the second or lying below it; swapping them reverses
    // the answer, and null is below nothing.
    EXPECT_TRUE(engine::isSelfOrDescendant(child, parent));
    EXPECT_TRUE(engine::isSelfOrDescendant(parent, parent));
    EXPECT_FALSE(engine::isSelfOrDescendant(parent, child));
    EXPECT_FALSE(engine::isSelfOrDescendant(nullptr, parent));
}
