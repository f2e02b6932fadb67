#pragma once

#include <array>

#include "engine/render/Affine2.h"
#include "engine/render/Rect.h"
#include "engine/scene/Component.h"

namespace engine {

/// The placement of an interface element inside its parent's rectangle, in canvas units (y up,
/// origin at the lower left of the canvas). The anchors are fractions of the parent's rectangle;
/// `sizeDelta` is added to the distance between them, and the pivot (fractions of this
/// rectangle) sits at the anchors' pivot point moved by `anchoredPosition`. The object's local
/// scale and rotation turn and scale the element about its pivot.
class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};

    /// Anchors at one point of the parent with a fixed size.
    void place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivotAt = {0.5f, 0.5f});
    /// Anchors to the parent's whole rectangle, inset by `inset` on every side.
    void stretch(float inset = 0);

    /// This element's rectangle in canvas units, before any scale or rotation.
    Rect rect() const;
    /// Maps canvas points of this element (and its children) to canvas points on screen,
    /// through the scales and rotations of this element and its parents.
    Affine2 toCanvas() const;
    /// The four corners of this element as drawn, in canvas units (the interface's world):
    /// lower left, upper left, upper right, lower right.
    std::array<Vec2, 4> worldCorners() const;
    /// True when the canvas point lies inside this element as drawn.
    bool contains(Vec2 canvasPoint) const;

    /// The rectangle of the parent element (or of the canvas at the top).
    Rect parentRect() const;
    /// The nearest RectTransform above this one, or null at the top of a canvas.
    RectTransform* parentRectTransform() const;
};

}  // namespace engine
