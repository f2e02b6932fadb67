/*
 * Supplies the circle shape that Collider2D attaches and resizes. createFixture() and
 * resizeShape() both derive the radius and centre from the local values and the world scale, and
 * both record the radius in worldRadius_.
 */
#include "engine/physics/CircleCollider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/B2Convert.h"
#include "engine/scene/GameObject.h"

namespace engine {

void CircleCollider2D::setRadius(float radius) {
    if (!(radius >= 0) || !std::isfinite(radius)) {
        Log::error("physics: circle radius {} refused on '{}': it must be 0 or more", radius,
                   gameObject().name());
        return;
    }
    radius_ = radius;
    shapeChanged();
}

float CircleCollider2D::scaledRadius(Vec2 scale) const {
    // fabs keeps a mirrored object's radius positive: radius 0.5 at scale (-2, 1) gives 1.
    return radius_ * std::max(std::fabs(scale.x), std::fabs(scale.y));
}

b2Fixture* CircleCollider2D::createFixture(b2Body& body, b2FixtureDef& def, Vec2 scale) {
    b2CircleShape shape;
    shape.m_radius = worldRadius_ = scaledRadius(scale);
    shape.m_p = toB2(Vec2{offset().x * scale.x, offset().y * scale.y});
    // CreateFixture() clones the shape, so a local one will do, but def.shape must not be read
    // after this returns.
    def.shape = &shape;
    return body.CreateFixture(&def);
}

bool CircleCollider2D::resizeShape(b2Fixture& fixture, Vec2 scale) {
    auto* shape = static_cast<b2CircleShape*>(fixture.GetShape());
    const float r = scaledRadius(scale);
    const b2Vec2 p = toB2(Vec2{offset().x * scale.x, offset().y * scale.y});
    if (r == shape->m_radius && p == shape->m_p)
        return false;
    shape->m_radius = worldRadius_ = r;
    shape->m_p = p;
    return true;
}

}  // namespace engine
