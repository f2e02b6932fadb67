#pragma once

#include <vector>

#include "app/runner/BoardView.h"
#include "app/runner/ScreenMap.h"
#include "engine/input/InputEvent.h"

namespace halvo::app {

/// Where the dock is and where the finger may go.
struct SteeringView {
    engine::Vec2 centre;  ///< the dock's centre, world
    float dockAngle = 0;
    ScreenMap screen;
    engine::Vec2 screenSize;
    float holdStep = 0;  ///< degrees one frame of holding turns the dock
};

/// Turns the dock with one finger, as a player does. Dragging: the finger goes down on a ring
/// round the dock and stays down, moving round the ring so the dock follows it to the angle
/// wanted; a still finger keeps the dock still, and since it is never lifted in motion the
/// dock never spins on. Holding: the finger is held while the dock has to turn and lifted so
/// that the last frame's step ends closest to the angle wanted.
class DockSteering {
public:
    /// This frame's touches to turn the dock `turn` more degrees (counter-clockwise positive).
    void steer(const SteeringView& view, const DockControl& control, float turn,
               std::vector<engine::InputEvent>& out);
    /// Lifts the finger if it is down.
    void lift(std::vector<engine::InputEvent>& out);
    bool fingerDown() const { return down_; }

    /// The drag ring's radius in world units.
    float ringRadius = 1.7f;

private:
    void drag(const SteeringView& view, float turn, std::vector<engine::InputEvent>& out);
    void hold(const SteeringView& view, const DockControl& control, float turn,
              std::vector<engine::InputEvent>& out);
    engine::Vec2 ringPoint(const SteeringView& view, float fingerAngle) const;
    void press(engine::Vec2 screen, std::vector<engine::InputEvent>& out);

    bool down_ = false;
    engine::Vec2 at_;
    float fingerOffset_ = 0;  // finger angle minus dock angle, fixed while the finger is down
    int holdWay_ = 0;         // the way the press under way turns
};

}  // namespace halvo::app
