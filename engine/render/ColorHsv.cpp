/*
 * Converts between RGB and HSV through a hue circle cut into six sectors, each led by the largest
 * channel.
 */
#include "engine/render/ColorHsv.h"

#include <algorithm>
#include <cmath>

namespace engine {

ColorHsv ColorHsv::fromRgb(Color c) {
    const float hi = std::max({c.r, c.g, c.b});
    const float lo = std::min({c.r, c.g, c.b});
    const float range = hi - lo;
    ColorHsv out;
    out.v = hi;
    out.s = hi > 0 ? range / hi : 0;
    // Greys keep hue 0, and the divisions by range below never see zero.
    if (range <= 0)
        return out;
    float sector;
    // Adding 6 before the remainder lifts negative sectors: red 1, green 0, blue 0.5 gives -0.5,
    // then 5.5, hue about 0.92.
    if (hi == c.r)
        sector = std::fmod((c.g - c.b) / range + 6.0f, 6.0f);
    else if (hi == c.g)
        sector = (c.b - c.r) / range + 2.0f;
    else
        sector = (c.r - c.g) / range + 4.0f;
    out.h = sector / 6.0f;
    return out;
}

Color ColorHsv::toRgb(float alpha) const {
    float hue = h - std::floor(h);
    const float sat = clamp01(s), val = clamp01(v);
    const float sector = hue * 6.0f;
    // A tiny negative hue can round up to exactly 1, giving sector 6; the remainder folds it back
    // to red.
    const int i = static_cast<int>(sector) % 6;
    const float f = sector - std::floor(sector);
    const float p = val * (1 - sat), q = val * (1 - sat * f), t = val * (1 - sat * (1 - f));
    switch (i) {
        case 0:
            return {val, t, p, alpha};
        case 1:
            return {q, val, p, alpha};
        case 2:
            return {p, val, t, alpha};
        case 3:
            return {p, q, val, alpha};
        case 4:
            return {t, p, val, alpha};
        default:
            return {val, p, q, alpha};
    }
}

}  // namespace engine
