#pragma once

#include <array>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Draws a named sprite centred on its object, turned and scaled with it, tinted by `color`.
class SpriteRenderer : public Renderer {
public:
    /// Name of a sprite in the sprite library ("disc", "StickRing", ...).
    std::string sprite;
    Color color = Color::white();
    bool flipX = false, flipY = false;
    /// Size in world units before the object's scale; (0, 0) uses the sprite's own size (one
    /// unit square when the sprite is unknown, as headless).
    Vec2 size{0, 0};
    /// Shared settings; its "_Tint" multiplies `color` when drawn. May be null.
    MaterialPtr material;

    SpriteRenderer() = default;
    explicit SpriteRenderer(std::string spriteName, Color tint = Color::white(), int order = 0)
        : sprite(std::move(spriteName)), color(tint) {
        sortingOrder = order;
    }

    /// The four world corners: top left, top right, bottom right, bottom left.
    std::array<Vec2, 4> worldCorners(const RenderContext& ctx) const;
    Rect worldBounds(const RenderContext& ctx) const override;
    void draw(RenderContext& ctx) override;

private:
    Vec2 baseSize(const RenderContext& ctx) const;
};

}  // namespace engine
