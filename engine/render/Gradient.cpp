/*
 * Keeps colour keys sorted so that evaluate() can blend the first pair around a time.
 */
#include "engine/render/Gradient.h"

#include <algorithm>

namespace engine {

Gradient::Gradient(std::initializer_list<Key> keys) : keys_(keys) {
    // Stability matters for keys sharing a time: they form a hard step, where the first listed
    // colour applies exactly at that time.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
}

Color Gradient::evaluate(float t) const {
    if (keys_.empty())
        return Color::white();
    t = clamp01(t);
    if (t <= keys_.front().time)
        return keys_.front().color;
    for (std::size_t i = 1; i < keys_.size(); ++i) {
        const Key& hi = keys_[i];
        if (t > hi.time)
            continue;
        const Key& lo = keys_[i - 1];
        const float span = hi.time - lo.time;
        return span > 0 ? lerp(lo.color, hi.color, (t - lo.time) / span) : hi.color;
    }
    return keys_.back().color;
}

}  // namespace engine
