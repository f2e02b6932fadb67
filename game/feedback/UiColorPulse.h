#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace Halvo {

/// Pulses an interface element's colour to `colorPulse` and back `pulseNumber` times each time
/// it is enabled, then disables itself and gives the colour back (the level-up pulse).
template <typename TargetType>
class UiColorPulse : public engine::Component {
public:
    engine::Color colorOriginal;
    engine::Color colorPulse{1, 0, 0, 1};
    float duration = 0.5f;
    std::int32_t pulseNumber = 3;
    float startTime = 0, endTime = 0;
    TargetType* Target = nullptr;

    void start() override { remember(); }
    void onEnable() override {
        remember();
        startTime = now();
        endTime = startTime + duration * static_cast<float>(pulseNumber);
    }
    void onDisable() override {
        if (Target)
            Target->color = colorOriginal;
    }
    void update() override {
        if (!Target || !(duration > 0))
            return;
        float t = now();
        Target->color =
            engine::lerp(colorOriginal, colorPulse, pingPong(t - startTime, duration) / duration);
        if (t > endTime)
            setEnabled(false);
    }

private:
    void remember() {
        if (Target)
            colorOriginal = Target->color;
    }
    float now() const;
    static float pingPong(float t, float length);
};

/// The image flavour and the text flavour of the pulse.
class UiImagePulse : public UiColorPulse<engine::UiImage> {};
class UiTextPulse : public UiColorPulse<engine::UiText> {};

}  // namespace Halvo

#include "game/feedback/UiColorPulse.inl"
