#pragma once

#include "engine/core/Math.h"

namespace engine {

/// A colour as hue, saturation and value, each in 0..1 (hue 0 and 1 are both red).
struct ColorHsv {
    float h = 0, s = 0, v = 0;

    /// The hue, saturation and value of `c` (its alpha is dropped).
    static ColorHsv fromRgb(Color c);
    /// The colour with these components and `alpha`; a hue outside 0..1 wraps around.
    Color toRgb(float alpha = 1) const;
};

}  // namespace engine
