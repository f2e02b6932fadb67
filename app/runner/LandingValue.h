#pragma once

#include "app/runner/BoardView.h"
#include "app/runner/LandingPrediction.h"

namespace halvo::app {

/// Scores above this complete a group: the flying element's colour reaches the match value there.
constexpr float kCompletingLanding = 1000;
/// Scores at or below this leave the flying element stuck wholly outside the safe zone, which costs
/// a life unless a match takes it away in time.
constexpr float kDangerousLanding = -5000;

/// How much a landing is worth: completing a group of the flying element's colour comes first (more
/// for bigger groups and for groups that carry elements in danger), then adding to such a group,
/// then resting low without touching other colours. Sticking wholly outside the safe zone,
/// where a life is at stake, comes last.
float landingValue(const BoardSnapshot& board, const Flyer& flyer, const Landing& landing);

}  // namespace halvo::app
