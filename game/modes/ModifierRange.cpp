/*
 * Turns a seed into the look of one image layer: seedWave maps it to 0..1 for each quantity, and
 * the gradient or lerpClamped maps that to a value.
 */
#include "game/modes/ModifierRange.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"

namespace Halvo {

float seedWave(double s, float period) {
    return static_cast<float>((std::sin(s / static_cast<double>(period)) + 1.0) * 0.5);
}

float lerpClamped(float x, float y, float t) {
    return engine::lerp(x, y, engine::clamp01(t));
}

void ModifierRange::Alter(double s) {
    engine::Graphic* layer = graphic.get();
    if (!layer)
        return;
    // Unequal periods keep the quantities out of step: 0.35 gives 0.45, 0.357 and 0.41.
    alphaPeriod = period + 0.1f;
    scalePeriod = period * 1.02f;
    rotatePeriod = period + 0.06f;

    engine::Color c = gradient.evaluate(seedWave(s, period));
    c.a = lerpClamped(alphaMin, alphaMax, seedWave(s, alphaPeriod));
    layer->color = c;

    engine::Transform& t = layer->gameObject().transform();
    // Later calls scale from this captured value, so repeated calls do not compound.
    if (scaleInitial == engine::Vec3{0, 0, 0})
        scaleInitial = t.localScale();
    if (scaleMin == scaleMax && !allowRotate)
        return;
    t.setLocalScale(scaleInitial * lerpClamped(scaleMin, scaleMax, seedWave(s, scalePeriod)));
    // Cleared first, so the turn does not add to the previous seed's.
    t.setLocalRotation(0);
    if (allowRotate)
        t.rotate(lerpClamped(0, 360, seedWave(s, rotatePeriod)));
}

}  // namespace Halvo
