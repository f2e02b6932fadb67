#pragma once

#include <optional>
#include <vector>

#include "app/runner/ScreenMap.h"
#include "engine/core/Math.h"

namespace halvo::app {

/// One element resting on the board, as a player sees it.
struct BoardElement {
    engine::Vec2 position;  ///< world
    float radius = 0.5f;
    int colour = 0;
    int groupId = 0;
    int groupSum = 0;     ///< the number its group shows
    bool docked = false;  ///< turns with the dock
    bool inDanger = false;
};

/// An element in flight towards the board.
struct Flyer {
    int id = 0;  ///< tells one flying element from the next
    engine::Vec2 position;
    engine::Vec2 velocity;  ///< world units per game second
    float damping = 0;      ///< the share of its speed it loses per second
    float radius = 0.5f;
    int colour = 0;
    int value = 0;
};

/// How touches turn the dock, as the control's hint and feel tell the player.
struct DockControl {
    bool hold = false;          ///< holding turns the dock; otherwise it follows a drag
    bool holdBothWays = false;  ///< holding on the left half turns it counter-clockwise
    int holdWay = 1;            ///< one-way holding: 1 counter-clockwise, -1 clockwise
    float holdSpeed = 200;      ///< degrees per game second while held
    float dragSpeed = 240;      ///< most degrees per real second the dock follows a drag
};

/// What a tap on the power control does to the oldest flying element, as the control shows.
enum class TapPower {
    None,
    HurryFlyer,   ///< pushes it at the dock and brings the next one at once
    RemoveFlyer,  ///< takes it away
};

/// What the built-in player reads off the screen: where the dock is and how it is turned,
/// the elements on the board, the elements flying in (oldest first) and the rules shown.
struct BoardSnapshot {
    engine::Vec2 centre;
    float dockAngle = 0;  ///< degrees, counter-clockwise
    float dockRadius = 1;
    float zoneRadius = 3.4f;  ///< elements that stick wholly outside it fall into danger
    int matchValue = 8;
    float timeScale = 1;
    DockControl control;
    ScreenMap view;  ///< where world points show on the screen
    engine::Vec2 screenSize;
    TapPower power = TapPower::None;
    std::optional<engine::Vec2> powerControl;  ///< where the power control is, world
    std::vector<BoardElement> elements;
    std::vector<Flyer> flyers;
};

/// The board of the running match, or none unless a match is being played (not paused).
std::optional<BoardSnapshot> readBoard();

}  // namespace halvo::app
