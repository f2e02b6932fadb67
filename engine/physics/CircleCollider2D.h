#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

/// A circle collider. Its world radius is radius × the larger of the object's world scales on x
/// and y, so a scale tween (a shrink) resizes the shape with it.
class CircleCollider2D : public Collider2D {
public:
    /// Radius in the object's local units (default 0.5).
    float radius() const { return radius_; }
    /// Sets the radius; a negative or non-finite radius is refused with an error.
    void setRadius(float radius);
    /// The radius in world units as last placed by the physics world.
    float worldRadius() const { return worldRadius_; }

protected:
    b2Fixture* createFixture(b2Body& body, b2FixtureDef& def, Vec2 scale) override;
    bool resizeShape(b2Fixture& fixture, Vec2 scale) override;

private:
    float scaledRadius(Vec2 scale) const;

    float radius_ = 0.5f;
    float worldRadius_ = 0.5f;
};

}  // namespace engine
