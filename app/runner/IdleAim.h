#pragma once

#include <vector>

#include "app/runner/AimPlanner.h"
#include "app/runner/BoardView.h"

namespace halvo::app {

/// What a player expects of the next flying element: where flying elements come from and what they
/// carry.
struct FlyerOutlook {
    /// World angles (degrees, 0 along +x) the flying elements come from.
    std::vector<float> directions;
    std::vector<int> colours;  ///< the colours they may have
    int value = 1;             ///< a typical number on them
    float radius = 0.5f;
    float speed = 7;  ///< world units per game second as they near the board
    /// Game seconds from a flying element's appearance until the dock can start turning for it.
    float reaction = 0.2f;
};

/// The turn that readies the board for a flying element not yet seen: the dock angle at which the
/// spots facing where flying elements come from are, on average over their colours and directions,
/// the best to land on, allowing for the correction still possible once the flying element shows:
/// the farther out the spot it would land on, the less time for it.
float idleTurn(const BoardSnapshot& board, const FlyerOutlook& outlook, const TurnReach& reach);

}  // namespace halvo::app
