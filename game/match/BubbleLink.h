#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"

namespace engine {
class DistanceJoint2D;
}

namespace Halvo {

/// One joint made between two touching elements (none when both were static then).
struct BubbleLink {
    engine::Handle<engine::DistanceJoint2D> joint;
    engine::Handle<engine::GameObject> source;  // the element with the smaller id
    engine::Handle<engine::GameObject> target;

    /// Every link of the match, in creation order (defined out of line: the type is not
    /// complete here).
    static std::vector<BubbleLink> Links;

    static void Add(engine::DistanceJoint2D* joint, engine::GameObject* source,
                    engine::GameObject* target);
    /// Destroys every joint from or to `object` and forgets its entries.
    static void UnlinkFromAndTo(const engine::GameObject* object);
    /// True when the entry has `object` at one end.
    bool touches(const engine::GameObject* object) const;
};

}  // namespace Halvo
