#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class UiImage;
class RectTransform;

/// A horizontal slider from `minValue` to `maxValue`: a press or drag puts the value under the
/// pointer. `fill` (a horizontally filled image) and `handle` follow the value.
class Slider : public Selectable {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Event<float> onValueChanged;
    UiImage* fill = nullptr;
    RectTransform* handle = nullptr;

    float value() const { return value_; }
    /// Clamps (and rounds, with whole numbers) the value, moves the visuals, and tells the
    /// listeners when it changed, unless `notify` is false.
    void setValue(float v, bool notify = true);
    /// The value as a fraction 0..1 of the range (0 for an empty range).
    float normalizedValue() const;

    bool wantsDrag() const override { return true; }
    void pointerDown(Vec2 canvasPoint) override;
    void pointerDrag(Vec2 canvasPoint, Vec2 canvasDelta) override;
    void start() override { updateVisuals(); }

private:
    void valueFromPoint(Vec2 canvasPoint);
    void updateVisuals();
    float value_ = 0;
};

}  // namespace engine
