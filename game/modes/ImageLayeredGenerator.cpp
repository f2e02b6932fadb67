/*
 * Derives a layered picture from two seeds. The scale is captured once in awake and multiplied
 * afresh by Generate, so repeated generation does not compound it.
 */
#include "game/modes/ImageLayeredGenerator.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Transform.h"

namespace Halvo {

void ImageLayeredGenerator::awake() {
    if (randomizeOnAwake) {
        seed1 = static_cast<float>(engine().random().range(0, 200));
        seed2 = static_cast<float>(engine().random().range(0, 200));
    }
    scaleInitial = transform().localScale();
}

void ImageLayeredGenerator::onEnable() {
    if (generateOnEnable)
        Generate();
}

void ImageLayeredGenerator::Generate() {
    // Seeds 3 and 7 give 30007; whole seeds from 0 to 199 never share a sum.
    const double s = static_cast<double>(seed1) * 10000.0 + static_cast<double>(seed2);
    for (ModifierRange& m : modifierList) {
        if (m.graphic)
            m.Alter(s);
    }
    transform().setLocalScale(scaleInitial *
                              lerpClamped(scaleMin, scaleMax, seedWave(s, globalScalePeriod)));
}

}  // namespace Halvo
