/*
 * Composes placements along the parent chain: points, rotations and scales recurse through
 * parentTransform() up to the root, and the world setters run the inverse to store values relative
 * to the parent. No world value is cached, so reads follow a parent's move at once. Each setter
 * ends in markChanged().
 */
#include "engine/scene/Transform.h"

#include "engine/scene/GameObject.h"

namespace engine {

const Transform* Transform::parentTransform() const {
    GameObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

// The stamps of descendants stay untouched, so whether an object moved in the world also depends
// on the stamps of its parents.
void Transform::markChanged() {
    stamp_ = ++clock_;
    for (GameObject* p = owner_.parent(); p; p = p->parent())
        p->transform().descendantStamp_ = stamp_;
}

// Scales, then turns, then shifts: with scale 2, rotation 90 and position (10, 0), local (1, 0)
// becomes (2, 0), (0, 2), then (10, 2).
Vec3 Transform::transformPoint(Vec3 local) const {
    Vec2 scaled{local.x * localScale_.x, local.y * localScale_.y};
    Vec2 turned = scaled.rotated(localRotation_);
    Vec3 inParent{turned.x + localPosition_.x, turned.y + localPosition_.y,
                  local.z * localScale_.z + localPosition_.z};
    const Transform* p = parentTransform();
    return p ? p->transformPoint(inParent) : inParent;
}

// Undoes the parents first, then the shift, turn and scale of this object; an axis with zero scale
// yields 0 instead of a division by zero.
Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    const Transform* p = parentTransform();
    Vec3 inParent = p ? p->inverseTransformPoint(world) : world;
    Vec2 d =
        Vec2{inParent.x - localPosition_.x, inParent.y - localPosition_.y}.rotated(-localRotation_);
    auto safeDiv = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    return {safeDiv(d.x, localScale_.x), safeDiv(d.y, localScale_.y),
            safeDiv(inParent.z - localPosition_.z, localScale_.z)};
}

Vec3 Transform::position() const {
    const Transform* p = parentTransform();
    return p ? p->transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vec3 world) {
    const Transform* p = parentTransform();
    localPosition_ = p ? p->inverseTransformPoint(world) : world;
    markChanged();
}

void Transform::setPlanePosition(Vec2 world) {
    // Turning and scaling happen about z, so the plane coordinates do not depend on depth.
    const Transform* p = parentTransform();
    const Vec3 local = p ? p->inverseTransformPoint(Vec3{world}) : Vec3{world};
    localPosition_.x = local.x;
    localPosition_.y = local.y;
    markChanged();
}

float Transform::rotation() const {
    const Transform* p = parentTransform();
    return p ? p->rotation() + localRotation_ : localRotation_;
}

// With the parent at 30 degrees, a world rotation of 90 stores 60; angles are not wrapped to a
// single turn.
void Transform::setRotation(float worldDegrees) {
    const Transform* p = parentTransform();
    localRotation_ = p ? worldDegrees - p->rotation() : worldDegrees;
    markChanged();
}

Vec3 Transform::lossyScale() const {
    const Transform* p = parentTransform();
    return p ? p->lossyScale().scaled(localScale_) : localScale_;
}

}  // namespace engine
