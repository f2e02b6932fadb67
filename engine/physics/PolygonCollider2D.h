#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

/// A convex polygon collider of 3 to 8 corners in the object's local units; its corners follow
/// the object's world scale on each axis. A concave outline is simulated as its convex hull.
class PolygonCollider2D : public Collider2D {
public:
    /// The corners as given, in the object's local units.
    const std::vector<Vec2>& points() const { return points_; }
    /// Sets the corners. Refused with an error (keeping the old ones) when they are not finite,
    /// or when their hull has fewer than 3 or more than 8 corners or no area.
    bool setPoints(std::vector<Vec2> points);

    /// The convex hull of `points` (counter-clockwise, near-duplicates merged), or nothing when
    /// it is not a polygon Box2D accepts.
    static std::vector<Vec2> hullOf(const std::vector<Vec2>& points);

protected:
    b2Fixture* createFixture(b2Body& body, b2FixtureDef& def, Vec2 scale) override;
    bool resizeShape(b2Fixture& fixture, Vec2 scale) override;

private:
    std::vector<Vec2> scaledHull(Vec2 scale) const;

    std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace engine
