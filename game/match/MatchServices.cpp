/*
 * Hands out the root object's services, or one lasting static set without it.
 */
#include "game/match/MatchServices.h"

#include "game/shell/GameManager.h"

namespace Halvo {

GameServices& matchServices() {
    static GameServices detached;
    return GameManager::instance ? GameManager::instance->services : detached;
}

}  // namespace Halvo
