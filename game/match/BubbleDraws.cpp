/*
 * Draws the specs of coming elements ahead of time and hands them out from the front of a queue.
 * pullNextSpecs asks drawColor for each colour, and the run count lives in the state, so a run
 * continues across calls.
 */
#include "game/match/BubbleDraws.h"

namespace Halvo {

float zeroValueProbability(bool valuesDisplayed, float probability, bool reduceOverSpeed,
                           int startBpm, int currentBpm) {
    if (!valuesDisplayed)
        return 0;
    // A probability of 0.2 with a start tempo of 60 and a current one of 120 gives 0.1.
    if (reduceOverSpeed)
        probability = probability * static_cast<float>(startBpm) /
                      static_cast<float>(currentBpm > 0 ? currentBpm : 1);
    return probability;
}

namespace {

int drawColor(BubbleDrawState& state, const BubbleDrawRules& rules, const BubbleRandom& random) {
    int c = random.intRange(0, rules.maxColorClass + 1);
    if (c == state.lastColor && rules.maxColorClass > 0) {
        ++state.repetitionCurrent;
        if (state.repetitionCurrent > 2) {
            // Can end only because maxColorClass > 0 leaves another colour to draw; that colour
            // then starts a run of one.
            while (c == state.lastColor)
                c = random.intRange(0, rules.maxColorClass + 1);
            state.repetitionCurrent = 1;
        }
    } else {
        state.repetitionCurrent = 1;
    }
    state.lastColor = c;
    return c;
}

}  // namespace

BubbleSpecs pullNextSpecs(BubbleDrawState& state, const BubbleDrawRules& rules,
                          const BubbleRandom& random) {
    // Once filled, a call adds one spec and leaves ten waiting, so changed rules reach the front
    // only ten pulls later.
    while (state.nextBubbles.size() <= 10) {
        BubbleSpecs s;
        s.colorClass = drawColor(state, rules, random);
        if (random.floatRange(0.0f, 1.0f) < rules.zeroValueProbability)
            s.innerValue = 0;
        else
            s.innerValue = random.intRange(rules.minValue, rules.maxValue + 1);
        const auto* palette = rules.colorChoice;
        if (palette && s.colorClass >= 0 && s.colorClass < static_cast<int>(palette->size()))
            s.color = (*palette)[static_cast<std::size_t>(s.colorClass)];
        state.nextBubbles.push_back(s);
    }
    BubbleSpecs front = state.nextBubbles.front();
    state.nextBubbles.pop_front();
    return front;
}

}  // namespace Halvo
