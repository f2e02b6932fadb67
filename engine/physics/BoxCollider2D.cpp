/*
 * Builds a box collider's polygon from its size, offset and the object's scale, and rewrites that
 * polygon in place when the scale or size changes.
 */
#include "engine/physics/BoxCollider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/B2Convert.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {
// Box2D asserts that a polygon it weighs has an area; this keeps every box above that.
constexpr float kMinHalfExtent = 1e-3f;

// Extents use the absolute scale while the offset keeps its sign: on x, size 2, offset 1 and scale
// -3 give a half extent of 3 centred at -3.
void shapeBox(b2PolygonShape& shape, Vec2 size, Vec2 offset, Vec2 scale) {
    const float hx = std::max(size.x * std::fabs(scale.x) * 0.5f, kMinHalfExtent);
    const float hy = std::max(size.y * std::fabs(scale.y) * 0.5f, kMinHalfExtent);
    shape.SetAsBox(hx, hy, toB2(Vec2{offset.x * scale.x, offset.y * scale.y}), 0);
}
}  // namespace

void BoxCollider2D::setSize(Vec2 size) {
    if (!finite(size) || size.x < 0 || size.y < 0) {
        Log::error("physics: box size refused on '{}': it must be finite and 0 or more",
                   gameObject().name());
        return;
    }
    size_ = size;
    shapeChanged();
}

b2Fixture* BoxCollider2D::createFixture(b2Body& body, b2FixtureDef& def, Vec2 scale) {
    b2PolygonShape shape;
    shapeBox(shape, size_, offset(), scale);
    // A local shape is enough here, as CreateFixture clones it.
    def.shape = &shape;
    return body.CreateFixture(&def);
}

bool BoxCollider2D::resizeShape(b2Fixture& fixture, Vec2 scale) {
    // The cast holds because createFixture makes only polygon shapes.
    shapeBox(*static_cast<b2PolygonShape*>(fixture.GetShape()), size_, offset(), scale);
    return true;
}

}  // namespace engine
