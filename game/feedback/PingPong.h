#pragma once

#include <cmath>

namespace Halvo {

/// Goes from 0 up to `length` and back down, over and over, as `t` grows.
inline float PingPong(float t, float length) {
    if (!(length > 0))
        return 0;
    float m = std::fmod(t, 2 * length);
    if (m < 0)
        m += 2 * length;
    return length - std::abs(m - length);
}

}  // namespace Halvo
