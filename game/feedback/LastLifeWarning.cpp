#include "game/feedback/LastLifeWarning.h"

#include "engine/scene/GameObject.h"
#include "game/feedback/spriteColorPulse.h"

namespace Halvo {

void LastLifeWarning::setIntensity(float v, float) {
    // The game over publishes 0: the warning goes out with the match.
    const bool on = v > 0 && v >= lastLifeAt - 1e-4f;
    if (shown)
        shown->setActive(on);
    if (pulse)
        pulse->setActiveComponent(on);
}

}  // namespace Halvo
