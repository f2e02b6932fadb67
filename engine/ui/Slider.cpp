/*
 * Converts pointer positions into a value and shows it. A press or drag goes through
 * valueFromPoint() to setValue(), which stores the value, updates the visuals and then tells
 * listeners. Fill and handle both follow the one fraction from normalizedValue().
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

namespace engine {

void Slider::setValue(float v, bool notify) {
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    if (!std::isfinite(v))
        v = lo;
    v = std::clamp(v, lo, hi);
    if (wholeNumbers)
        v = std::round(v);
    // An unchanged value returns before updateVisuals(), so setting it again refreshes nothing.
    if (v == value_)
        return;
    value_ = v;
    updateVisuals();
    if (notify)
        onValueChanged(value_);
}

float Slider::normalizedValue() const {
    float range = maxValue - minValue;
    // A reversed range works too: from 10 to 0, value 7.5 gives -2.5 / -10 = 0.25.
    return range == 0 ? 0 : clamp01((value_ - minValue) / range);
}

void Slider::updateVisuals() {
    float t = normalizedValue();
    if (fill)
        fill->fillAmount = t;
    if (handle) {
        handle->anchorMin = {t, handle->anchorMin.y};
        handle->anchorMax = {t, handle->anchorMax.y};
    }
}

void Slider::valueFromPoint(Vec2 canvasPoint) {
    auto* rt = gameObject().getComponent<RectTransform>();
    if (!rt)
        return;
    Rect r = rt->rect();
    // Undoing the element's scale and rotation lets the unrotated rectangle measure the pointer.
    Vec2 local = rt->toCanvas().inverse().apply(canvasPoint);
    float t = r.w > 0 ? clamp01((local.x - r.x) / r.w) : 0;
    setValue(lerp(minValue, maxValue, t));
}

void Slider::pointerDown(Vec2 canvasPoint) {
    Selectable::pointerDown(canvasPoint);
    if (interactable)
        valueFromPoint(canvasPoint);
}

void Slider::pointerDrag(Vec2 canvasPoint, Vec2) {
    if (interactable)
        valueFromPoint(canvasPoint);
}

}  // namespace engine
