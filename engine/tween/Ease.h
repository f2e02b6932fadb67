#pragma once

namespace engine {

/// Ease curves: map progress 0..1 to eased progress (which may overshoot for elastic).
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InCirc,
    OutCirc,
    InBack,
    OutBack,
    InElastic,
    OutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// The ease a tween gets unless it asks for another.
constexpr Ease kDefaultEase = Ease::OutQuad;

/// The eased progress for `t` in 0..1 (t outside is clamped).
float evaluateEase(Ease ease, float t);

}  // namespace engine
