#pragma once

#include <memory>
#include <vector>

#include "game/common/TermLookup.h"

namespace Halvo {

class Reward;

/// Makes the fourteen reward series (45 ranks) in catalogue order into `made`, with their
/// texts through `term` and the effects they have on the match parameters.
void MakeRewardSeries(std::vector<std::unique_ptr<Reward>>& made, const TermLookup& term);

}  // namespace Halvo
