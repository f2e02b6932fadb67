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

/// Composes the placements from `object` up its parents, stopping before `ancestor` (null: all
/// the way up): the object's pose in the ancestor's local space. False when `ancestor` is
/// neither null, the object nor one of its parents; `out` then holds the world pose.
inline bool poseWithin(const GameObject& object, const GameObject* ancestor, WorldPose& out) {
    WorldPose pose;
    for (const GameObject* o = &object; o; o = o->parent()) {
        if (o == ancestor) {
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
    out = pose;
    return ancestor == nullptr;
}

/// Composes the object's placement with its parents' in one walk up the hierarchy; it gives
/// the same numbers as Transform::position, rotation and lossyScale, which walk it three times.
inline WorldPose worldPoseOf(const GameObject& object) {
    WorldPose pose;
    poseWithin(object, nullptr, pose);
    return pose;
}

}  // namespace engine
