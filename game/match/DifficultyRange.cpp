/*
 * Places ranges by one shared factor and lists the live ones so that a single call can move them
 * all. A new range takes the current global factor at once, and setAllInstancesByFactor later
 * overwrites a value stored by hand.
 */
#include "game/match/DifficultyRange.h"

#include <algorithm>

namespace Halvo {

DifficultyRange::DifficultyRange(float easiest_, float hardest_, bool clampAboveMax)
    : easiest(easiest_), hardest(hardest_), clamp(clampAboveMax) {
    revert = hardest < easiest;
    if (revert)
        clamp = true;
    setByGlobalFactor();
    instancesList.push_back(this);
}

// Ranges leave the list when they go, so the list never holds a dangling range.
DifficultyRange::~DifficultyRange() {
    std::erase(instancesList, this);
}

void DifficultyRange::Value(float v) {
    v = std::max(v, lowerEnd());
    if (clamp)
        v = std::min(v, upperEnd());
    floatValue = v;
}

void DifficultyRange::setByFactor(float factor) {
    if (clamp)
        factor = std::clamp(factor, 0.0f, 1.0f);
    // From 10 to 20 a factor of 0.2 gives 12, and a reverted 2 to 1 gives 1.8. Unclamped, a factor
    // of 1.5 takes the first range past its hardest end, to 25.
    floatValue = easiest + (hardest - easiest) * factor;
}

void DifficultyRange::setAllInstancesByFactor(float factor) {
    currentGlobalFactor = factor;
    for (DifficultyRange* r : instancesList)
        r->setByGlobalFactor();
}

}  // namespace Halvo
