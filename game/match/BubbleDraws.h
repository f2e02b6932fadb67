#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "game/match/BubbleSpecs.h"

namespace Halvo {

/// The two draws the specs of new elements are made of: an integer in [min, max) and a float
/// in [min, max].
struct BubbleRandom {
    std::function<int(int, int)> intRange;
    std::function<float(float, float)> floatRange;
};

/// The queue of the next elements' specs and the colour run it keeps between draws.
struct BubbleDrawState {
    std::deque<BubbleSpecs> nextBubbles;
    int lastColor = 0;
    int repetitionCurrent = 1;
};

/// What a draw needs to know about the match.
struct BubbleDrawRules {
    int maxColorClass = 0;
    float zeroValueProbability = 0;
    int minValue = 1;
    int maxValue = 4;  // inclusive
    const std::vector<engine::Color>* colorChoice = nullptr;
};

/// The probability that a new element has value 0: nothing unless values are shown; scaled by
/// start tempo ÷ current tempo when `reduceOverSpeed` is set (a tempo of 0 or less counts as 1).
float zeroValueProbability(bool valuesDisplayed, float probability, bool reduceOverSpeed,
                           int startBpm, int currentBpm);

/// Tops the queue up to 11 specs (no colour three times in a row), then takes the front one.
BubbleSpecs pullNextSpecs(BubbleDrawState& state, const BubbleDrawRules& rules,
                          const BubbleRandom& random);

}  // namespace Halvo
