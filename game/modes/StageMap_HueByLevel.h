#pragma once

#include "game/modes/StageMapBackgroundCustom.h"

namespace Halvo {

/// Gives the background a hue of its own for every mode and stage, keeping its saturation and
/// value: hue = (sin((randomKey + currentStage) / 0.22) + 1) × 0.5.
class StageMap_HueByLevel : public StageMapBackgroundCustom {
public:
    /// Recolours the generator's background image, when it has one.
    void Customize(StagesMapGenerator& generator) override;
};

}  // namespace Halvo
