#pragma once

#include "game/common/TermLookup.h"
#include "game/modes/ModeUnlockReward.h"

namespace Halvo {

/// Receives a locked mode's unlock reward (the modes' addUnlockReward). It becomes a reward at
/// the next InitRewards, ahead of the catalogue's own. Throws std::runtime_error "Reward
/// (id,rank) (<id>,<rank>) must be unique | <name>" when another waiting unlock has the pair.
void AddModeUnlockReward(ModeUnlockReward reward);

/// Builds the reward catalogue: the waiting mode unlocks first, then the 45 rewards of the
/// fourteen series, texts looked up through `term`. The rewards of an earlier build are
/// dropped first, so a later root starts from a fresh catalogue. The root calls it in its
/// creation step after InitGamemodes. Throws (leaving no reward) on a duplicate pair.
void InitRewards(const TermLookup& term = {});

/// Drops every reward the catalogue made and every waiting unlock.
void ClearRewards();

}  // namespace Halvo
