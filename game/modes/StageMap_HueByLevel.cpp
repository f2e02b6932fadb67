/*
 * Recolours a stage map's background by replacing the hue of its present colour with a wave of
 * mode key plus stage.
 */
#include "game/modes/StageMap_HueByLevel.h"

#include "engine/render/ColorHsv.h"
#include "engine/ui/UiImage.h"
#include "game/modes/ModifierRange.h"
#include "game/modes/StagesMapGenerator.h"

namespace Halvo {

void StageMap_HueByLevel::Customize(StagesMapGenerator& generator) {
    engine::UiImage* image = generator.backgroundImage.get();
    if (!image)
        return;
    engine::ColorHsv hsv = engine::ColorHsv::fromRgb(image->color);
    const double key =
        static_cast<double>(generator.randomKey) + static_cast<double>(generator.currentStage);
    // Key 0 at stage 1 gives (sin(4.545) + 1) × 0.5, about 0.007. Saturation and value are kept,
    // so repeated rebuilds do not drift.
    hsv.h = seedWave(key, 0.22f);
    image->color = hsv.toRgb(image->color.a);
}

}  // namespace Halvo
