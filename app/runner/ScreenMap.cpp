/*
 * Finds the screen point for a world point by sampling the engine's screen-to-world conversion at
 * three points and inverting the linear map they give.
 */
#include "app/runner/ScreenMap.h"

#include "engine/scene/ScreenView.h"

namespace halvo::app {

ScreenMap ScreenMap::of(const engine::Engine& engine) {
    // Far-apart sample points keep the steps exact enough for any sensible view.
    constexpr float kSpan = 100;
    const engine::Vec2 origin = engine::screenToWorld(engine, {0, 0});
    const engine::Vec2 x = engine::screenToWorld(engine, {kSpan, 0});
    const engine::Vec2 y = engine::screenToWorld(engine, {0, kSpan});
    return {origin, (x - origin) / kSpan, (y - origin) / kSpan};
}

ScreenMap::ScreenMap(engine::Vec2 origin, engine::Vec2 perPixelX, engine::Vec2 perPixelY)
    : origin_(origin), perPixelX_(perPixelX), perPixelY_(perPixelY) {}

engine::Vec2 ScreenMap::toScreen(engine::Vec2 world) const {
    const engine::Vec2 w = world - origin_;
    const float det = perPixelX_.x * perPixelY_.y - perPixelY_.x * perPixelX_.y;
    // Parallel or zero pixel steps cannot be inverted, so the answer is a default point.
    if (det == 0)
        return {};
    // Cramer's rule: with steps (0.01, 0) and (0, 0.01) and w = (1, 2), det is 0.0001 and the
    // result is (100, 200).
    return {(w.x * perPixelY_.y - w.y * perPixelY_.x) / det,
            (perPixelX_.x * w.y - perPixelX_.y * w.x) / det};
}

}  // namespace halvo::app
