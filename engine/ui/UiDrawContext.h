#pragma once

#include <optional>

#include "engine/render/Affine2.h"
#include "engine/render/RenderContext.h"

namespace engine {

/// What an interface graphic needs to draw itself: the frame's render context, the canvas
/// scale (window pixels per canvas unit), the element's own canvas mapping, the opacity of its
/// groups and the clip of the scroll views around it.
struct UiDrawContext {
    RenderContext& render;
    float scale = 1;
    Affine2 toCanvas;
    float alpha = 1;
    std::optional<Rect> clip;  // window pixels, (x, y) at the top left

    /// Window pixels (origin top left, y down) of a canvas point of the element.
    Vec2 toWindow(Vec2 canvasPoint) const {
        Vec2 c = toCanvas.apply(canvasPoint);
        return {c.x * scale, render.screen.y - c.y * scale};
    }
    /// How much the element's mapping enlarges lengths (1 without scale).
    float lengthScale() const;
    /// The element's turn in degrees, counter-clockwise.
    float rotation() const;
};

}  // namespace engine
