#pragma once

#include <optional>
#include <vector>

#include "app/runner/BoardView.h"

namespace halvo::app {

/// Where a flying element would come to rest if the dock were turned by `turn` degrees before it
/// hits.
struct Landing {
    engine::Vec2 point;        ///< the flying element's centre at the hit
    float travel = 0;          ///< distance flown until then
    std::vector<int> touched;  ///< indices of the elements it touches there
    bool onDock = false;       ///< it hits the dock itself
};

/// Follows the flying element's straight path (towards the centre when it has almost stopped)
/// through the board with the docked elements turned about the centre; none when it misses
/// everything.
std::optional<Landing> predictLanding(const BoardSnapshot& board, const Flyer& flyer, float turn);

/// The position of an element once the dock has turned by `turn` (docked elements turn with
/// it, loose ones stay).
engine::Vec2 turnedPosition(const BoardSnapshot& board, const BoardElement& element, float turn);

/// Game seconds the flying element needs to fly `distance` under its damping; a very large number
/// when it would stop short.
float flightSeconds(const Flyer& flyer, float distance);

}  // namespace halvo::app
