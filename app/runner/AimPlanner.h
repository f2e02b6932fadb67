#pragma once

#include <optional>

#include "app/runner/BoardView.h"

namespace halvo::app {

/// How the player can turn the dock.
struct TurnReach {
    float degreesPerGameSecond = 240;
    /// 1: only counter-clockwise turns, -1: only clockwise ones, 0: both ways.
    int direction = 0;
    /// Turns smaller than this (but not 0) cannot be made.
    float smallestTurn = 0;
    /// Game seconds lost before a turn starts.
    float delay = 0;
};

/// The turn chosen for one flying element and what the landing it leads to is worth.
struct Aim {
    float turn = 0;  ///< degrees from the dock's current angle, counter-clockwise positive
    float value = 0;
};

/// Picks the turn of the dock that gives the flying element its best landing, knowing that whatever
/// the turn carries through the flying element's path on the way may catch it first. Small turns
/// win near ties, and so does staying with `previousTarget` (a dock angle) so the aim does not hop
/// between two equal spots.
Aim chooseAim(const BoardSnapshot& board, const Flyer& flyer, const TurnReach& reach,
              std::optional<float> previousTarget = std::nullopt);

/// The steps of turn a reach allows on a ring of `spots` equal steps, first to last.
struct StepRange {
    int first = 0, last = 0;
};
StepRange stepRange(const TurnReach& reach, int spots);

/// The shortest signed turn from one angle to another, in -180..180.
float shortestTurn(float from, float to);

/// The same turn written in the range a reach's direction allows: 0..360 counter-clockwise
/// only, -360..0 clockwise only, the shortest way otherwise.
float inReach(float turn, int direction);

}  // namespace halvo::app
