#pragma once

#include <vector>

namespace Halvo {

/// One member of a removed group as the score sees it.
struct RemovedMember {
    int ownValue = 0;
    bool outOfPlayZone = false;
};

/// Points of a removed group before combo, repeat and chain.
struct RemovalPoints {
    std::vector<int> memberPoints;  // in group order
    int raw = 1;                    // 1 + the members' points
};

/// Members counted before the group reached `matchAt` score 1 each, every later one 2, 3, 4...;
/// a member outside the play zone adds `dangerBonus`.
RemovalPoints scoreRemovedGroup(const std::vector<RemovedMember>& members, int matchAt,
                                int dangerBonus);

/// The chain between removals: a removal continues it when the previous one happened in the
/// same landing phase or the phase just before.
struct ChainCounter {
    int lastScoringPhase = -2;
    int chainLevel = 1;

    /// Applies one removal in `landingPhase`; returns the level it continued (0 when the chain
    /// broke), and leaves chainLevel one higher when it continued.
    int onRemoval(int landingPhase);
};

}  // namespace Halvo
