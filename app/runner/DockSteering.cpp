#include "app/runner/DockSteering.h"

#include <cmath>

namespace halvo::app {
namespace {

using engine::InputEvent;

// A drag starts only for a turn at least this big; a finger already down follows any turn.
constexpr float kSmallestDrag = 1;
// Where a drag starts on the ring: left of the dock, clear of the power control below it.
constexpr float kFirstFingerAngle = 90;
// A hold needs this many frames' steps ahead: the press and the release frames both turn.
constexpr float kStepsToPress = 2.5f;
constexpr float kStepsToLift = 1.5f;

float normalized(float degrees) {
    const float a = std::fmod(degrees, 360.0f);
    return a < 0 ? a + 360 : a;
}

}  // namespace

void DockSteering::steer(const SteeringView& view, const DockControl& control, float turn,
                         std::vector<InputEvent>& out) {
    if (control.hold) {
        hold(view, control, turn, out);
    } else {
        drag(view, turn, out);
    }
}

void DockSteering::lift(std::vector<InputEvent>& out) {
    if (!down_)
        return;
    down_ = false;
    out.push_back({InputEvent::Type::TouchUp, 0, at_});
}

void DockSteering::press(engine::Vec2 screen, std::vector<InputEvent>& out) {
    down_ = true;
    at_ = screen;
    out.push_back({InputEvent::Type::TouchDown, 0, screen});
}

engine::Vec2 DockSteering::ringPoint(const SteeringView& view, float fingerAngle) const {
    // Finger angles count from straight up, counter-clockwise.
    const float rad = fingerAngle * engine::kDeg2Rad;
    const engine::Vec2 world =
        view.centre + engine::Vec2{-std::sin(rad), std::cos(rad)} * ringRadius;
    return view.screen.toScreen(world);
}

void DockSteering::drag(const SteeringView& view, float turn, std::vector<InputEvent>& out) {
    if (!down_) {
        if (std::fabs(turn) < kSmallestDrag)
            return;
        fingerOffset_ = kFirstFingerAngle - normalized(view.dockAngle);
        press(ringPoint(view, kFirstFingerAngle), out);
        return;  // the dock takes the finger's angle this frame and follows from the next
    }
    const engine::Vec2 to = ringPoint(view, view.dockAngle + turn + fingerOffset_);
    if ((to - at_).length() < 0.01f)
        return;
    at_ = to;
    out.push_back({InputEvent::Type::TouchMove, 0, to});
}

void DockSteering::hold(const SteeringView& view, const DockControl& control, float turn,
                        std::vector<InputEvent>& out) {
    const int way = control.holdBothWays ? (turn >= 0 ? 1 : -1) : control.holdWay;
    const float ahead = turn * static_cast<float>(way);
    if (down_) {
        if (way != holdWay_ || ahead < kStepsToLift * view.holdStep)
            lift(out);
        return;
    }
    if (view.holdStep <= 0 || ahead < kStepsToPress * view.holdStep)
        return;
    holdWay_ = way;
    // Two-way holding reads the screen half: left turns counter-clockwise.
    const float x = way > 0 ? 0.25f : 0.75f;
    press({view.screenSize.x * x, view.screenSize.y * 0.7f}, out);
}

}  // namespace halvo::app
