#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

namespace Halvo {

/// Keeps a transform at a fixed world rotation after every frame's updates, so a child stays
/// upright while its parent turns. The board is flat: the z angle is the one that turns.
class FixRotation : public engine::Component {
public:
    engine::Vec3 worldSpaceRotation{0, 0, 0};
    engine::Transform* targetTransform = nullptr;  // the own transform when not set

    void awake() override;
    void lateUpdate() override;
};

}  // namespace Halvo
