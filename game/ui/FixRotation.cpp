/*
 * Rewrites the target's world rotation in lateUpdate, replacing whatever turn its parent passed on
 * that frame.
 */
#include "game/ui/FixRotation.h"

#include "engine/scene/Transform.h"

namespace Halvo {

void FixRotation::awake() {
    if (!targetTransform)
        targetTransform = &transform();
}

void FixRotation::lateUpdate() {
    if (targetTransform)
        targetTransform->setRotation(worldSpaceRotation.z);
}

}  // namespace Halvo
