#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Gradient.h"

namespace engine {
class Graphic;
}

namespace Halvo {

/// One layer of a layered image: how the layer's colour, opacity, size and turn follow a seed.
/// Each quantity runs along its own sine wave of the seed, so neighbouring seeds look unrelated.
struct ModifierRange {
    engine::Handle<engine::Graphic> graphic;
    float period = 0.35f;
    engine::Gradient gradient;
    float alphaMin = 1;
    float alphaMax = 1;
    float alphaPeriod = 0;
    float scaleMin = 0.75f;
    float scaleMax = 1;
    /// The layer's own scale, captured on the first Alter; (0, 0, 0) until then.
    engine::Vec3 scaleInitial{0, 0, 0};
    float scalePeriod = 0;
    bool allowRotate = true;
    float rotatePeriod = 0;

    /// Gives the layer the colour, opacity, scale and turn of seed `s`.
    void Alter(double s);
};

/// (sin(s / period) + 1) × 0.5: the wave, in 0..1, that every layered look follows.
float seedWave(double s, float period);

/// x + (y − x) × t with t clamped to 0..1.
float lerpClamped(float x, float y, float t);

}  // namespace Halvo
