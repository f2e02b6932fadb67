#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

namespace Halvo {

/// Turns a transform steadily: `degreePerSecond` about x, y and z, in game time. The board is
/// flat, so only the z rate turns anything that is drawn.
class Rotation : public engine::Component {
public:
    engine::Vec3 degreePerSecond{0, 0, 0};
    engine::Transform* targetTransform = nullptr;  // the own transform when not set

    void start() override;
    void update() override;
};

}  // namespace Halvo
