/*
 * Scores removed groups and tracks chains with plain arithmetic on the caller's numbers.
 */
#include "game/match/RemovalScore.h"

namespace Halvo {

RemovalPoints scoreRemovedGroup(const std::vector<RemovedMember>& members, int matchAt,
                                int dangerBonus) {
    RemovalPoints out;
    int running = 0, k = 0;
    for (const RemovedMember& m : members) {
        int points = 1;
        // Tested before adding this member: values 4, 4, 3, 2 with matchAt 8 score 1, 1, 2, 3.
        if (running >= matchAt)
            points = 2 + k++;
        running += m.ownValue;
        if (m.outOfPlayZone)
            points += dangerBonus;
        out.memberPoints.push_back(points);
        out.raw += points;
    }
    return out;
}

int ChainCounter::onRemoval(int landingPhase) {
    int continued = 0;
    // After a removal in phase 4, phase 5 continues the chain and phase 6 breaks it.
    if (lastScoringPhase + 1 < landingPhase) {
        chainLevel = 1;
    } else {
        continued = chainLevel;
        ++chainLevel;
    }
    lastScoringPhase = landingPhase;
    return continued;
}

}  // namespace Halvo
