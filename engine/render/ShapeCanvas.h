#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Image.h"

namespace engine {

/// Signed distances of simple shapes, in "shape units": negative inside, positive outside.
/// The procedural pictures are built from these.
namespace shape {

inline float circle(Vec2 p, float r) {
    return p.length() - r;
}

/// A box of half size `half` with corners rounded by `round`.
inline float box(Vec2 p, Vec2 half, float round) {
    Vec2 q{std::abs(p.x) - half.x + round, std::abs(p.y) - half.y + round};
    Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return outside.length() + std::min(std::max(q.x, q.y), 0.0f) - round;
}

/// The distance to the segment from `a` to `b` (subtract a half width for a stroke).
float segment(Vec2 p, Vec2 a, Vec2 b);
/// A closed polygon, its corners in either order.
float polygon(Vec2 p, const std::vector<Vec2>& corners);

/// A circle's outline of radius `r`, `halfWidth` thick on each side.
inline float ring(Vec2 p, float r, float halfWidth) {
    return std::abs(p.length() - r) - halfWidth;
}

/// How much of a pixel `pix` shape units wide a shape at distance `d` covers (antialiasing).
inline float coverage(float d, float pix) {
    return clamp01(0.5f - d / pix);
}

}  // namespace shape

/// A square picture painted in layers: each fill draws one shape, antialiased, in its own
/// colour over what is already there. The picture spans -1..1 in both directions, y up.
class ShapeCanvas {
public:
    /// A transparent canvas of `px` × `px` pixels (at least 1).
    explicit ShapeCanvas(int px) : image_(std::max(px, 1), std::max(px, 1)) {}

    int size() const { return image_.width(); }
    /// One pixel in shape units.
    float pixel() const { return 2.0f / static_cast<float>(size()); }

    /// Draws the shape whose signed distance is `distance(p)` in `colour`.
    template <typename Distance>
    void fill(Distance distance, Color colour) {
        const int px = size();
        const float pix = pixel();
        for (int y = 0; y < px; ++y) {
            for (int x = 0; x < px; ++x) {
                const Vec2 p{(static_cast<float>(x) + 0.5f) * pix - 1.0f,
                             1.0f - (static_cast<float>(y) + 0.5f) * pix};
                const float cover = shape::coverage(distance(p), pix);
                if (cover > 0)
                    image_.blend(x, y, colour, cover);
            }
        }
    }

    const Image& image() const { return image_; }
    Image take() { return std::move(image_); }

private:
    Image image_;
};

}  // namespace engine
