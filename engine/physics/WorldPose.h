#pragma once

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"

namespace engine {

/// Where an object sits in the world, as physics sees it: position, rotation in degrees, and
/// the product of the scales of it and its parents.
struct WorldPose {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
};

/// Composes the placements from `object` up to `ancestor`, leaving out the ancestor's own: the
/// object's pose in the ancestor's local space. False when `ancestor` is neither the object nor
/// one of its parents.
inline bool poseWithin(const GameObject& object, const GameObject& ancestor, WorldPose& out) {
    WorldPose pose;
    for (const GameObject* o = &object; o; o = o->parent()) {
        if (o == &ancestor) {
            out = pose;
            return true;
        }
        const Transform& t = o->transform();
        const Vec3 s = t.localScale();
        Vec2 v{pose.position.x * s.x, pose.position.y * s.y};
        if (t.localRotation() != 0)
            v = v.rotated(t.localRotation());
        pose.position = v + t.localPosition().xy();
        pose.rotation += t.localRotation();
        pose.scale = {pose.scale.x * s.x, pose.scale.y * s.y};
    }
    return false;
}

/// Composes the object's placement with its parents' in one walk up the hierarchy; it gives
/// the same numbers as Transform::position, rotation and lossyScale, which walk it three times.
inline WorldPose worldPoseOf(const GameObject& object) {
    const Transform& t = object.transform();
    WorldPose pose;
    pose.position = t.localPosition().xy();
    pose.rotation = t.localRotation();
    pose.scale = t.localScale().xy();
    for (const GameObject* p = object.parent(); p; p = p->parent()) {
        const Transform& pt = p->transform();
        const Vec3 s = pt.localScale();
        Vec2 v{pose.position.x * s.x, pose.position.y * s.y};
        if (pt.localRotation() != 0)
            v = v.rotated(pt.localRotation());
        pose.position = v + pt.localPosition().xy();
        pose.rotation += pt.localRotation();
        pose.scale = {pose.scale.x * s.x, pose.scale.y * s.y};
    }
    return pose;
}

}  // namespace engine
