#pragma once

#include <algorithm>

#include "engine/core/Math.h"

namespace engine {

/// An axis-aligned rectangle: `x`, `y` is its lower left corner (y up) in whatever units its
/// user works in (world units, canvas units, pixels).
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;

    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + w, y + h}; }
    constexpr Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    constexpr Vec2 size() const { return {w, h}; }
    /// The point at fractions (u, v) of the rectangle: (0, 0) lower left, (1, 1) upper right.
    constexpr Vec2 pointAt(Vec2 uv) const { return {x + w * uv.x, y + h * uv.y}; }
    /// True when `p` lies inside or on the edge.
    constexpr bool contains(Vec2 p) const {
        return p.x >= x && p.y >= y && p.x <= x + w && p.y <= y + h;
    }
    /// True when the two share an area (touching edges do not count).
    constexpr bool overlaps(const Rect& o) const {
        return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
    }
    /// The common part, or an empty rectangle at the lower left of this one.
    Rect intersect(const Rect& o) const {
        float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        float x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
        if (x1 <= x0 || y1 <= y0)
            return {x, y, 0, 0};
        return {x0, y0, x1 - x0, y1 - y0};
    }
    static Rect fromMinMax(Vec2 lo, Vec2 hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
