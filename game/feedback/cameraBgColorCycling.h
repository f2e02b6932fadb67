#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace Halvo {

/// Swings the camera's background between two colours, `duration` seconds each way.
class cameraBgColorCycling : public engine::Component {
public:
    engine::Color color1{1, 0, 0, 1};
    engine::Color color2{0, 0, 1, 1};
    float duration = 3;
    engine::Camera* thisCamera = nullptr;

    void start() override;
    void update() override;
};

}  // namespace Halvo
