#include "game/online/PersistentLeaderboard.h"

#include "engine/scene/Engine.h"
#include "game/online/MenuGeneratorLeaderboard.h"

namespace Halvo {

void PersistentLeaderboard::awake() {
    if (instance && instance != this) {
        engine().destroy(&gameObject());
        return;
    }
    instance = this;
}

void PersistentLeaderboard::onDestroy() {
    if (instance == this)
        instance = nullptr;
}

// Also here: an engine torn down without its destroy hooks frees its components directly.
PersistentLeaderboard::~PersistentLeaderboard() {
    onDestroy();
}

void PersistentLeaderboard::DisplayLeaderboard(Gamemode* gamemode) {
    if (!instance || !instance->leaderboardWindow || !instance->contentWindow)
        return;
    MenuGeneratorLeaderboard* list = instance->leaderboardWindow;
    if (instance->contentWindow->activeSelf()) {
        list->SetGamemodeAndDisplay(gamemode);
        return;
    }
    list->gamemode = gamemode;
    instance->contentWindow->setActive(true);  // activating the list loads the board
}

}  // namespace Halvo
