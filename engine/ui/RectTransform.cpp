/*
 * Turns anchors, pivot and sizes into rectangles and matrices on request, caching nothing. rect()
 * takes its frame from parentRect(), which recurses into the parent's rect(); toCanvas() recurses
 * likewise for scale and rotation. Layout thus ignores scale and rotation, and worldCorners() and
 * contains() combine both results.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

void RectTransform::place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivotAt) {
    anchorMin = anchorMax = anchor;
    anchoredPosition = position;
    sizeDelta = size;
    pivot = pivotAt;
}

void RectTransform::stretch(float inset) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {0, 0};
    sizeDelta = {-2 * inset, -2 * inset};
    pivot = {0.5f, 0.5f};
}

RectTransform* RectTransform::parentRectTransform() const {
    GameObject* p = gameObject().parent();
    if (!p || p->getComponent<Canvas>())
        return nullptr;
    return p->getComponent<RectTransform>();
}

Rect RectTransform::parentRect() const {
    if (RectTransform* p = parentRectTransform())
        return p->rect();
    // Reached when the direct parent carries the Canvas or has no RectTransform; the nearest
    // canvas above is then the frame.
    for (GameObject* o = gameObject().parent(); o; o = o->parent()) {
        if (Canvas* c = o->getComponent<Canvas>())
            return c->canvasRect();
    }
    if (Canvas* c = gameObject().getComponent<Canvas>())
        return c->canvasRect();
    return {};
}

Rect RectTransform::rect() const {
    Rect p = parentRect();
    // In an 800 by 600 parent at the origin, the default fields with position (10, 0) put the
    // pivot at (410, 300) and give the rectangle (360, 250, 100, 100).
    Vec2 lo = p.pointAt(anchorMin), hi = p.pointAt(anchorMax);
    Vec2 size = hi - lo + sizeDelta;
    Vec2 anchorPivot{lerp(lo.x, hi.x, pivot.x), lerp(lo.y, hi.y, pivot.y)};
    Vec2 at = anchorPivot + anchoredPosition;
    return {at.x - size.x * pivot.x, at.y - size.y * pivot.y, size.x, size.y};
}

Affine2 RectTransform::toCanvas() const {
    RectTransform* parent = parentRectTransform();
    Affine2 up = parent ? parent->toCanvas() : Affine2::identity();
    const Transform& t = transform();
    Vec3 s = t.localScale();
    if (s == Vec3{1, 1, 1} && t.localRotation() == 0)
        return up;
    Vec2 p = rect().pointAt(pivot);
    // Applied right to left: pivot to the origin, scale, rotate, pivot back, then the parents'
    // mapping.
    return up * Affine2::translation(p) * Affine2::rotation(t.localRotation()) *
           Affine2::scaling({s.x, s.y}) * Affine2::translation(-p);
}

std::array<Vec2, 4> RectTransform::worldCorners() const {
    Rect r = rect();
    Affine2 m = toCanvas();
    return {m.apply(r.pointAt({0, 0})), m.apply(r.pointAt({0, 1})), m.apply(r.pointAt({1, 1})),
            m.apply(r.pointAt({1, 0}))};
}

bool RectTransform::contains(Vec2 canvasPoint) const {
    // The point is taken back to unrotated space, where the plain rectangle test holds.
    return rect().contains(toCanvas().inverse().apply(canvasPoint));
}

}  // namespace engine
