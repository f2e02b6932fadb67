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
