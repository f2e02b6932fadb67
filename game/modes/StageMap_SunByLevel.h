#pragma once

#include "game/modes/StageMapStageCustom.h"

namespace Halvo {

/// Gives each stage piece the sun of (mode, stage) and writes the stage number on it.
class StageMap_SunByLevel : public StageMapStageCustom {
public:
    /// Seeds the piece's sun with the generator's key and `stage`, generates it, and writes
    /// `stage` on it at a size that does not follow the sun's scale.
    void Customize(StagesMapGenerator& generator, engine::GameObject* piece, int stage) override;
};

}  // namespace Halvo
