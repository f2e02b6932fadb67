/*
 * Turns a set of corners into the convex polygon Box2D simulates. One hull routine serves both as
 * the test for new corners and as the builder of the final shape. The corners are stored as given,
 * and the hull is worked out again from them, with offset and scale applied, whenever a fixture is
 * made or resized. An empty hull means refusal throughout.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/B2Convert.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {
// Twice the signed area of triangle o, a, b: positive for a left turn, zero when collinear. (0,0),
// (1,0), (0,1) gives 1.
float cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Box2D merges corners closer than this and asserts on what is left if it is not a polygon.
constexpr float kWeldSq = (0.5f * b2_linearSlop) * (0.5f * b2_linearSlop);
// Box2D asserts that a polygon's area is above its epsilon; keep well clear of it.
constexpr float kMinArea = 1e-5f;

// Compares each point with those already kept, so the first of a close group survives.
std::vector<Vec2> welded(const std::vector<Vec2>& points) {
    std::vector<Vec2> out;
    for (Vec2 p : points) {
        const bool close = std::any_of(out.begin(), out.end(), [p](Vec2 q) {
            const Vec2 d = p - q;
            return d.dot(d) < kWeldSq;
        });
        if (!close)
            out.push_back(p);
    }
    return out;
}
}  // namespace

std::vector<Vec2> PolygonCollider2D::hullOf(const std::vector<Vec2>& points) {
    // Must come before the sort, whose ordering breaks down on NaN.
    for (Vec2 p : points) {
        if (!finite(p))
            return {};
    }
    std::vector<Vec2> pts = welded(points);
    if (pts.size() < 3)
        return {};
    std::sort(pts.begin(), pts.end(),
              [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    // Andrew's monotone chain; collinear corners are dropped.
    std::vector<Vec2> hull(2 * pts.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0)
            --k;
        hull[k++] = pts[i];
    }
    // Walks back from the second-last point; `lower` stops the pops from eating into the finished
    // lower chain.
    for (std::size_t i = pts.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0)
            --k;
        hull[k++] = pts[i];
    }
    // The walk ends on its starting corner, so the repeat is dropped: a square leaves k at 5 and
    // keeps 4.
    hull.resize(k - 1);
    float area2 = 0;
    for (std::size_t i = 0; i < hull.size(); ++i)
        area2 += cross(Vec2{}, hull[i], hull[(i + 1) % hull.size()]);
    if (hull.size() < 3 || hull.size() > b2_maxPolygonVertices || area2 * 0.5f < kMinArea)
        return {};
    return hull;
}

bool PolygonCollider2D::setPoints(std::vector<Vec2> points) {
    if (hullOf(points).empty()) {
        Log::error("physics: polygon refused on '{}': it needs 3 to 8 corners around an area",
                   gameObject().name());
        return false;
    }
    points_ = std::move(points);
    shapeChanged();
    return true;
}

std::vector<Vec2> PolygonCollider2D::scaledHull(Vec2 scale) const {
    std::vector<Vec2> scaled;
    scaled.reserve(points_.size());
    // Offset is added before scaling: x 0.5, offset 1, scale 2 gives 3. A mirroring scale reverses
    // the winding, which hullOf restores.
    for (Vec2 p : points_)
        scaled.push_back({(p.x + offset().x) * scale.x, (p.y + offset().y) * scale.y});
    return hullOf(scaled);
}

b2Fixture* PolygonCollider2D::createFixture(b2Body& body, b2FixtureDef& def, Vec2 scale) {
    const std::vector<Vec2> hull = scaledHull(scale);
    if (hull.empty()) {
        Log::error("physics: the polygon of '{}' has no area at its scale; it is not simulated",
                   gameObject().name());
        return nullptr;
    }
    // Large enough because hullOf returns no hull above this limit.
    b2Vec2 corners[b2_maxPolygonVertices];
    for (std::size_t i = 0; i < hull.size(); ++i)
        corners[i] = toB2(hull[i]);
    b2PolygonShape shape;
    shape.Set(corners, static_cast<int>(hull.size()));
    // A pointer to a local is enough, as CreateFixture clones the shape.
    def.shape = &shape;
    return body.CreateFixture(&def);
}

bool PolygonCollider2D::resizeShape(b2Fixture& fixture, Vec2 scale) {
    const std::vector<Vec2> hull = scaledHull(scale);
    if (hull.empty())
        return false;  // a scale that flattens it keeps the last good shape
    b2Vec2 corners[b2_maxPolygonVertices];
    for (std::size_t i = 0; i < hull.size(); ++i)
        corners[i] = toB2(hull[i]);
    static_cast<b2PolygonShape*>(fixture.GetShape())->Set(corners, static_cast<int>(hull.size()));
    return true;
}

}  // namespace engine
