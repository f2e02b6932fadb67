/*
 * Converts screen pixels to world points, through a registered view service or a fixed
 * orthographic fallback.
 */
#include "engine/scene/ScreenView.h"

#include "engine/scene/Engine.h"

namespace engine {

Vec2 orthographicScreenToWorld(Vec2 p, Vec2 screen, Vec2 centre, float halfHeight) {
    if (screen.x <= 0 || screen.y <= 0 || halfHeight <= 0)
        return centre;
    // For a screen 600 pixels high and a halfHeight of 5 this is 1/60, so a pixel 300 right of the
    // middle lands 5 units right of the centre.
    const float unitsPerPixel = 2 * halfHeight / screen.y;
    return {(p.x - screen.x * 0.5f) * unitsPerPixel + centre.x,
            (p.y - screen.y * 0.5f) * unitsPerPixel + centre.y};
}

Vec2 screenToWorld(const Engine& engine, Vec2 screenPixels) {
    if (const auto* view = engine.service<ScreenView>())
        return view->screenToWorld(screenPixels);
    return orthographicScreenToWorld(screenPixels, engine.input().screenSize(), {},
                                     kDefaultViewHalfHeight);
}

}  // namespace engine
