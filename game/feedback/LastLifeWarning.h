#pragma once

#include "engine/core/Handle.h"
#include "game/feedback/VisualIntensityControllerBase.h"

namespace engine {
class GameObject;
}

namespace Halvo {

class spriteColorPulse;

/// Follows the life intensity (the share of lives lost): from `lastLifeAt` on, it shows its
/// object and sets `pulse` going; below it, it stops the pulse and hides the object.
class LastLifeWarning : public VisualIntensityControllerBase {
public:
    /// The intensity of the last life: 1 − 1 ÷ lives at start.
    float lastLifeAt = 1;
    engine::Handle<spriteColorPulse> pulse;
    /// What shows while the warning is on (the pulse's sprite).
    engine::Handle<engine::GameObject> shown;

    void setIntensity(float v, float d) override;
};

}  // namespace Halvo
