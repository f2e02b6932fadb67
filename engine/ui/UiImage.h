#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

/// An interface picture: a named sprite stretched over its rectangle, sliced (corners kept,
/// middle stretched), or filled part way, horizontally or radially (a clock hand sweeping
/// from the top). Without a sprite it draws a flat colour.
class UiImage : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Radial360 };

    std::string sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// 0..1 (clamped when drawn).
    float fillAmount = 1;
    /// Horizontal: fill from the right instead of the left. Radial: sweep anticlockwise.
    bool fillReversed = false;
    /// Sliced images: the width of the kept border in canvas units.
    float sliceBorder = 16;
    /// Simple images: keep the sprite's shape, as large as fits, centred in the rectangle
    /// (needs the sprite's size from the library; without it the rectangle is filled).
    bool preserveAspect = false;
    /// A frame of this width (canvas units) in `outlineColor` drawn around the rectangle,
    /// outside it and under the picture, in the picture's own shape (rounded corners for a
    /// sliced panel). 0 draws none.
    float outlineWidth = 0;
    Color outlineColor = Color::white();

    UiImage() = default;
    explicit UiImage(std::string spriteName, Color tint = Color::white())
        : sprite(std::move(spriteName)) {
        color = tint;
    }

    void drawUi(UiDrawContext& ctx) override;

private:
    void drawQuad(UiDrawContext& ctx, Rect area, Rect uv, Color c) const;
    void drawSliced(UiDrawContext& ctx, const Rect& r, Color c) const;
    void drawOutline(UiDrawContext& ctx, const Rect& r) const;
    void drawRadial(UiDrawContext& ctx, const Rect& r, Color c, float amount) const;
    Rect fitted(const UiDrawContext& ctx, const Rect& r) const;
};

}  // namespace engine
