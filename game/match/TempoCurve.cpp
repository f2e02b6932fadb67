/*
 * Evaluates a keyed curve: the constructor sorts the keys by time, and Evaluate relies on that
 * order to find the two keys around t and blend their values and slopes.
 */
#include "game/match/TempoCurve.h"

#include <algorithm>

namespace Halvo {

TempoCurve::TempoCurve() : TempoCurve({{0, 1, 0, 0}, {1, 0.2f, 0, 0}}) {}

TempoCurve::TempoCurve(std::vector<Key> keys) : keys_(std::move(keys)) {
    std::sort(keys_.begin(), keys_.end(),
              [](const Key& a, const Key& b) { return a.time < b.time; });
}

float TempoCurve::Evaluate(float t) const {
    if (keys_.empty())
        return 0;
    if (t <= keys_.front().time)
        return keys_.front().value;
    if (t >= keys_.back().time)
        return keys_.back().value;
    // The returns above leave t strictly between the first and last key, so next and the key
    // before it both exist.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), t,
                                 [](float v, const Key& k) { return v < k.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    const float span = b.time - a.time;
    if (span <= 0)
        return b.value;
    const float u = (t - a.time) / span;
    // Default curve at t = 0.5: both value weights are 0.5, so the result is 0.5 × 1 + 0.5 × 0.2 =
    // 0.6.
    const float u2 = u * u, u3 = u2 * u;
    // Cubic Hermite basis; tangents are slopes per unit of curve time.
    return (2 * u3 - 3 * u2 + 1) * a.value + (u3 - 2 * u2 + u) * span * a.outTangent +
           (-2 * u3 + 3 * u2) * b.value + (u3 - u2) * span * b.inTangent;
}

}  // namespace Halvo
