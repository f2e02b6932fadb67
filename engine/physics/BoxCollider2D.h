#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

/// A rectangle collider, axis-aligned in its object's frame; its size follows the object's world
/// scale on each axis.
class BoxCollider2D : public Collider2D {
public:
    /// Width and height in the object's local units (default 1 × 1).
    Vec2 size() const { return size_; }
    /// Sets the size; negative or non-finite sizes are refused with an error. Very thin boxes
    /// are kept a hair thick, as Box2D cannot give a flat box a mass.
    void setSize(Vec2 size);

protected:
    b2Fixture* createFixture(b2Body& body, b2FixtureDef& def, Vec2 scale) override;
    bool resizeShape(b2Fixture& fixture, Vec2 scale) override;

private:
    Vec2 size_{1, 1};
};

}  // namespace engine
