#pragma once

#include "game/common/TermLookup.h"

namespace Halvo {

class Trackables;

/// Builds the daily objective pools (cumulative, then challenges) and then the 21
/// achievements over the root's statistics, texts through `term`; achievement identifiers of
/// the social service come from GameConfig's achievementIds ("id_rank"). What an earlier
/// build made is dropped first. The root calls it in its creation step after InitRewards.
/// Throws (leaving nothing built) on a duplicate achievement.
void InitObjectives(Trackables& stats, const TermLookup& term = {});

/// Drops every daily objective and achievement the catalogue made.
void ClearObjectives();

}  // namespace Halvo
