/*
 * Interpolates an orthographic size from the screen's height over width, and refits only when the
 * screen differs from the one last fitted.
 */
#include "game/feedback/Camera2dAdjust.h"

#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"

namespace Halvo {

float Camera2dAdjust::sizeForRatio(float ratio) const {
    float span = maxSizeAtRatio - minSizeAtRatio;
    // A ratio of 1.5 gives t = 0.1805 / 0.4538, about 0.40, and a size near 4.08. Equal ratio
    // bounds skip the division and yield minSize.
    float t = span != 0 ? engine::clamp01((ratio - minSizeAtRatio) / span) : 0;
    return minSize + (maxSize - minSize) * t;
}

void Camera2dAdjust::fit() {
    engine::Vec2 screen = engine().input().screenSize();
    fittedFor_ = screen;
    if (!mainCamera)
        mainCamera = engine::Camera::main(engine());
    if (!mainCamera || screen.x <= 0)
        return;
    screenRatio = screen.y / screen.x;
    size = sizeForRatio(screenRatio);
    mainCamera->orthographicSize = size;
}

void Camera2dAdjust::start() {
    fit();
}

void Camera2dAdjust::update() {
    if (engine().input().screenSize() != fittedFor_)
        fit();
}

}  // namespace Halvo
