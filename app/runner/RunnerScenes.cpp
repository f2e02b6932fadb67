#include "app/runner/RunnerScenes.h"

#include "game/diagnostics/FrameTimes.h"
#include "game/online/OnlineDialogs.h"
#include "game/scenes/GameOverScene.h"
#include "game/scenes/GamePictures.h"
#include "game/scenes/GameplayScene.h"
#include "game/scenes/LeaderboardScreen.h"
#include "game/scenes/MainMenuScene.h"
#include "game/shell/GameManager.h"

namespace halvo::app {

void registerRunnerScenes(engine::Engine& engine) {
    if (!engine.hasScene("gameplay"))
        Halvo::registerGameplayScene(engine);
    if (!engine.hasScene("gameover"))
        Halvo::registerGameOverScene(engine);
    if (!engine.hasScene("startmenu"))
        Halvo::registerMainMenuScene(engine);
    Halvo::registerLeaderboardWindowMaker(engine);
}

void createRoot(engine::Engine& engine) {
    engine::GameObject* root = engine.createObject("GameManager");
    // The frame-time record sees every frame of every scene from the root object, and counts
    // for the root from its first frame.
    root->addComponent<Halvo::FrameTimes>();
    root->addComponent<Halvo::GameManager>();
    // After the manager, whose creation builds the catalogues the pictures are named from.
    root->addComponent<Halvo::GamePictures>();
    Halvo::BuildOnlineDialogs(engine);
}

void startGame(engine::Engine& engine) {
    registerRunnerScenes(engine);
    createRoot(engine);
    engine.loadScene("startmenu");
}

}  // namespace halvo::app
