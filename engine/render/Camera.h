#pragma once

#include "engine/render/Rect.h"
#include "engine/scene/Component.h"
#include "engine/scene/ScreenView.h"

namespace engine {

/// An orthographic 2D camera looking at the xy plane from its object's position. The view is
/// `orthographicSize` world units from its centre to the top edge; on a screen too narrow to
/// show `minVisibleWidth` units across at that size, the view grows so the width still fits.
/// Pixels stay square on every window shape: the board is never stretched. The main camera is
/// the engine's ScreenView service, so screen points map to the world through it.
class Camera : public Component, public ScreenView {
public:
    /// Half the view height in world units (values at or below 0.01 count as 0.01).
    float orthographicSize = 5;
    /// World width that must stay visible on narrow screens; 0 for none.
    float minVisibleWidth = 0;
    Color backgroundColor{0.05f, 0.07f, 0.12f, 1};

    /// The first enabled camera of the engine, or null.
    static Camera* main(const Engine& engine);

    /// Half height actually shown on a screen of `screen` pixels, in world units.
    float effectiveHalfHeight(Vec2 screen) const;
    /// Screen pixels per world unit (0 for an empty screen).
    float pixelsPerUnit(Vec2 screen) const;
    /// The world rectangle in view.
    Rect viewRect(Vec2 screen) const;
    /// Screen point (pixels, origin bottom left, y up, as Input gives) of a world point, using
    /// the Input screen size.
    Vec2 worldToScreenPoint(Vec3 world) const;
    /// World point (z = 0) under a screen point in Input pixels.
    Vec3 screenToWorldPoint(Vec2 screen) const;
    /// As above with an explicit screen size.
    Vec2 worldToScreenPoint(Vec3 world, Vec2 screen) const;
    Vec3 screenToWorldPoint(Vec2 point, Vec2 screen) const;

    /// The world point under a screen point in Input pixels.
    Vec2 screenToWorld(Vec2 screenPixels) const override {
        return screenToWorldPoint(screenPixels).xy();
    }

    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
