#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace Halvo {

/// Fits the camera's size to the screen's proportions: taller screens see a little more board
/// (3.96 at 4:3 up to 4.26 at 16:9 and beyond). A desktop window can change shape while it
/// runs, so the size is fitted again whenever the screen size changes.
class Camera2dAdjust : public engine::Component {
public:
    float minSize = 3.96f;
    float minSizeAtRatio = 1.3195f;
    float maxSize = 4.26f;
    float maxSizeAtRatio = 1.7733f;
    float screenRatio = 0;
    float size = 0;
    engine::Camera* mainCamera = nullptr;  // the main camera when not set

    /// The size for a screen of height ÷ width `ratio`.
    float sizeForRatio(float ratio) const;

    void start() override;
    void update() override;

private:
    void fit();
    engine::Vec2 fittedFor_;
};

}  // namespace Halvo
