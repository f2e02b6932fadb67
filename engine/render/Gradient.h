#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// A colour gradient: colour keys at times in 0..1, blended linearly between neighbours (alpha
/// too). Before the first key it gives the first colour, after the last the last one.
class Gradient {
public:
    struct Key {
        float time = 0;
        Color color;
    };

    Gradient() = default;
    /// Keys in any order; they are sorted by time.
    Gradient(std::initializer_list<Key> keys);

    /// The colour at `t` (clamped to 0..1); white when the gradient has no key.
    Color evaluate(float t) const;
    /// The keys, sorted by time.
    const std::vector<Key>& keys() const { return keys_; }

private:
    std::vector<Key> keys_;
};

}  // namespace engine
