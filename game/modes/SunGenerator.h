#pragma once

#include "engine/core/Handle.h"
#include "game/modes/ImageLayeredGenerator.h"

namespace engine {
class UiText;
}

namespace Halvo {

/// The generated sun of one stage on a stage map, with the text that shows its number.
class SunGenerator : public ImageLayeredGenerator {
public:
    engine::Handle<engine::UiText> stageText;
};

}  // namespace Halvo
