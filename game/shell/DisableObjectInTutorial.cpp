/*
 * Switches its object off if it wakes in the tutorial; the mode is read only then, so
 * Gamemode::currentMode must already be set.
 */
#include "game/shell/DisableObjectInTutorial.h"

#include "engine/scene/GameObject.h"
#include "game/modes/Gamemode.h"

namespace Halvo {

void DisableObjectInTutorial::awake() {
    const Gamemode* mode = Gamemode::currentMode;
    if (mode && mode->gameMode == GameModesEnum::Tutorial)
        gameObject().setActive(false);
}

}  // namespace Halvo
