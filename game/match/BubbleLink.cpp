#include "game/match/BubbleLink.h"

#include <algorithm>

#include "engine/physics/DistanceJoint2D.h"
#include "engine/scene/Engine.h"

namespace Halvo {

std::vector<BubbleLink> BubbleLink::Links;

void BubbleLink::Add(engine::DistanceJoint2D* joint, engine::GameObject* source,
                     engine::GameObject* target) {
    Links.push_back({joint, source, target});
}

bool BubbleLink::touches(const engine::GameObject* object) const {
    return object && (source.get() == object || target.get() == object);
}

void BubbleLink::UnlinkFromAndTo(const engine::GameObject* object) {
    if (!object)
        return;
    // Collect first: destroying a joint must not disturb the walk over the list.
    std::vector<engine::DistanceJoint2D*> doomed;
    auto gone = [&](const BubbleLink& l) {
        if (!l.touches(object))
            return false;
        if (auto* j = l.joint.get())
            doomed.push_back(j);
        return true;
    };
    Links.erase(std::remove_if(Links.begin(), Links.end(), gone), Links.end());
    for (auto* j : doomed) {
        // Off at once so it holds nothing during the remaining steps of this frame.
        j->setEnabled(false);
        j->engine().destroy(j);
    }
}

}  // namespace Halvo
