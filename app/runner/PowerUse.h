#pragma once

#include "app/runner/AimPlanner.h"
#include "app/runner/BoardView.h"

namespace halvo::app {

/// Whether to tap the power control for the flying element aimed at now. Taking a flying element
/// away is worth it only when every landing left to it costs a life; hurrying one along only once
/// the dock is set for a landing that completes a group, and while the board has room for the
/// flying element the hurry brings at once.
bool wantsPowerTap(const BoardSnapshot& board, const Aim& aim);

}  // namespace halvo::app
