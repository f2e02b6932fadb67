#include "game/modes/GamemodeServices.h"

#include "game/modes/RecordingGamemodeServices.h"

namespace Halvo {

namespace {
GamemodeServices* gInstalled = nullptr;
}

GamemodeServices& GamemodeServices::current() {
    static RecordingGamemodeServices fallback;
    return gInstalled ? *gInstalled : fallback;
}

void GamemodeServices::install(GamemodeServices* services) {
    gInstalled = services;
}

}  // namespace Halvo
