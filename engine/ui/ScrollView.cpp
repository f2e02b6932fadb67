/*
 * Keeps the scroll offset in content->anchoredPosition.y and remembers only what was last
 * notified. Drags and normalized values go through setContentPosition(), which clamps and then
 * calls notifyIfMoved(). lateUpdate() runs the same check, catching content moved directly.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float ScrollView::maxScroll() const {
    auto* viewport = gameObject().getComponent<RectTransform>();
    if (!content || !viewport)
        return 0;
    return std::max(0.0f, content->rect().h - viewport->rect().h);
}

float ScrollView::contentPosition() const {
    return content ? content->anchoredPosition.y : 0;
}

void ScrollView::setContentPosition(float units) {
    if (!content)
        return;
    // NaN would pass through std::clamp unchanged, so non-finite input becomes the top.
    if (!std::isfinite(units))
        units = 0;
    content->anchoredPosition.y = std::clamp(units, 0.0f, maxScroll());
    notifyIfMoved();
}

void ScrollView::notifyIfMoved() {
    float position = contentPosition(), extent = maxScroll();
    if (position == notifiedPosition_ && extent == notifiedMaxScroll_)
        return;
    // Stored before invoking, so a listener that scrolls again compares with current values.
    notifiedPosition_ = position;
    notifiedMaxScroll_ = extent;
    onValueChanged.invoke(verticalNormalizedPosition());
}

float ScrollView::verticalNormalizedPosition() const {
    float m = maxScroll();
    // Content 500 high in a 200 viewport scrolls 300; position 75 gives 0.75.
    return m > 0 ? 1 - contentPosition() / m : 1;
}

void ScrollView::setVerticalNormalizedPosition(float v) {
    setContentPosition((1 - clamp01(v)) * maxScroll());
}

void ScrollView::pointerDrag(Vec2, Vec2 delta) {
    if (interactable)
        setContentPosition(contentPosition() + delta.y);
}

}  // namespace engine
