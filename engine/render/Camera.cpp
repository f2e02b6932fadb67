/*
 * Converts between world units and screen pixels for an orthographic camera, and keeps the
 * engine's ScreenView service pointing at the first registered camera. Both conversions and the
 * view rectangle derive their scale from effectiveHalfHeight(), so they agree for the same screen
 * size. The overloads without a size take it from the engine's input.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/render/RendererRegistry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {

Camera* Camera::main(const Engine& engine) {
    const auto& cams = RendererRegistry::cameras(engine);
    return cams.empty() ? nullptr : cams.front();
}

namespace {

// The first enabled camera is the engine's view of the screen.
void publishMain(Engine& engine) {
    // With no camera left this registers null.
    engine.setService<ScreenView>(Camera::main(engine));
}

}  // namespace

void Camera::onEnable() {
    RendererRegistry::add(engine(), this);
    // Must follow the registry change, since the main camera is looked up from the registry.
    publishMain(engine());
}

void Camera::onDisable() {
    RendererRegistry::remove(engine(), this);
    publishMain(engine());
}

float Camera::effectiveHalfHeight(Vec2 screen) const {
    float half = std::max(orthographicSize, 0.01f);
    if (minVisibleWidth > 0 && screen.x > 0 && screen.y > 0) {
        float aspect = screen.x / screen.y;
        // With size 5, minVisibleWidth 8 and a 600x1200 screen, the aspect is 0.5 and the half
        // height grows to 8; the view is then 16 high and 8 wide.
        half = std::max(half, minVisibleWidth * 0.5f / aspect);
    }
    return half;
}

float Camera::pixelsPerUnit(Vec2 screen) const {
    if (screen.x <= 0 || screen.y <= 0)
        return 0;
    // One scale serves both axes: 1200 / (2 * 8) = 75 pixels per unit, so 8 units fill the
    // 600-pixel width.
    return screen.y / (2 * effectiveHalfHeight(screen));
}

Rect Camera::viewRect(Vec2 screen) const {
    float halfH = effectiveHalfHeight(screen);
    float halfW = screen.y > 0 ? halfH * screen.x / screen.y : 0;
    Vec2 c = transform().position().xy();
    return {c.x - halfW, c.y - halfH, 2 * halfW, 2 * halfH};
}

Vec2 Camera::worldToScreenPoint(Vec3 world, Vec2 screen) const {
    float ppu = pixelsPerUnit(screen);
    Vec2 c = transform().position().xy();
    return {(world.x - c.x) * ppu + screen.x * 0.5f, (world.y - c.y) * ppu + screen.y * 0.5f};
}

Vec3 Camera::screenToWorldPoint(Vec2 point, Vec2 screen) const {
    float ppu = pixelsPerUnit(screen);
    // An empty screen has no scale to divide by; this result keeps the camera's own z, unlike the
    // z = 0 below.
    if (ppu <= 0)
        return transform().position();
    Vec2 c = transform().position().xy();
    return {(point.x - screen.x * 0.5f) / ppu + c.x, (point.y - screen.y * 0.5f) / ppu + c.y, 0};
}

Vec2 Camera::worldToScreenPoint(Vec3 world) const {
    return worldToScreenPoint(world, engine().input().screenSize());
}

Vec3 Camera::screenToWorldPoint(Vec2 point) const {
    return screenToWorldPoint(point, engine().input().screenSize());
}

}  // namespace engine
