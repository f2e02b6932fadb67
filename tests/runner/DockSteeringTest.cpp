#include "app/runner/DockSteering.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::InputEvent;
using halvo::app::DockControl;
using halvo::app::DockSteering;
using halvo::app::ScreenMap;
using halvo::app::SteeringView;

namespace {

// The default view of a 540 × 960 screen: 96 pixels a unit, the origin at its centre.
SteeringView view(float dockAngle) {
    const ScreenMap screen({-270.0f / 96, -5}, {1.0f / 96, 0}, {0, 1.0f / 96});
    return {{0, 0}, dockAngle, screen, {540, 960}, 200.0f / 60};
}

float fingerAngle(engine::Vec2 screen) {
    const engine::Vec2 v{screen.x - 270, screen.y - 480};
    const float a = std::atan2(-v.x, v.y) * engine::kRad2Deg;  // from straight up, anticlockwise
    return a < 0 ? a + 360 : a;
}

}  // namespace

TEST(DockSteering, DragPutsTheFingerOnTheRingAndMovesItByTheTurn) {
    DockSteering steering;
    std::vector<InputEvent> out;
    steering.steer(view(10), DockControl{}, 0.5f, out);
    EXPECT_TRUE(out.empty());  // too small a turn to start a drag
    steering.steer(view(10), DockControl{}, 30, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, InputEvent::Type::TouchDown);
    const engine::Vec2 first = out[0].position;
    EXPECT_NEAR((first - engine::Vec2{270, 480}).length(), 1.7f * 96, 0.5f);
    out.clear();
    steering.steer(view(10), DockControl{}, 30, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, InputEvent::Type::TouchMove);
    EXPECT_NEAR(fingerAngle(out[0].position) - fingerAngle(first), 30, 0.1f);
    out.clear();
    steering.steer(view(40), DockControl{}, 0, out);
    EXPECT_TRUE(out.empty());  // the dock got there: the finger stays, so does the dock
    EXPECT_TRUE(steering.fingerDown());
}

TEST(DockSteering, HoldPressesWhileTheTurnAheadNeedsItAndLiftsToEndClosest) {
    DockControl hold;
    hold.hold = true;
    DockSteering steering;
    std::vector<InputEvent> out;
    steering.steer(view(0), hold, 7, out);  // 2.1 frames of holding: the release alone overshoots
    EXPECT_TRUE(out.empty());
    steering.steer(view(0), hold, 20, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, InputEvent::Type::TouchDown);
    EXPECT_LT(out[0].position.x, 270);  // left half, in case the halves choose the way
    steering.steer(view(3), hold, 10, out);
    EXPECT_EQ(out.size(), 1u);  // still held
    steering.steer(view(13), hold, 4, out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1].type, InputEvent::Type::TouchUp);  // the release frame turns the last step
}

TEST(DockSteering, TwoWayHoldTurnsClockwiseFromTheRightHalf) {
    DockControl hold;
    hold.hold = true;
    hold.holdBothWays = true;
    DockSteering steering;
    std::vector<InputEvent> out;
    steering.steer(view(0), hold, -40, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_GT(out[0].position.x, 270);
    steering.steer(view(0), hold, 40, out);  // the other way: lift first
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1].type, InputEvent::Type::TouchUp);
}
