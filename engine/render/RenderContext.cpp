/*
 * Maps world positions and lengths to window pixels through the camera, answering zero for both
 * when no camera is set.
 */
#include "engine/render/RenderContext.h"

#include "engine/render/Camera.h"

namespace engine {

Vec2 RenderContext::toWindow(Vec2 world) const {
    if (!camera)
        return {};
    Vec2 p = camera->worldToScreenPoint(Vec3{world}, screen);
    // The camera's y grows upward, the window's downward: on a 600 pixel high screen, 100 becomes
    // 500.
    return {p.x, screen.y - p.y};
}

float RenderContext::pixelsPerUnit() const {
    return camera ? camera->pixelsPerUnit(screen) : 0;
}

}  // namespace engine
