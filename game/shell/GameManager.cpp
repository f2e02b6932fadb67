#include "game/shell/GameManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "game/progression/ObjectiveCatalogue.h"
#include "game/progression/RewardCatalogue.h"
#include "game/progression/XpManager.h"
#include "game/ui/Terms.h"

namespace Halvo {

void GameManager::awake() {
    if (instance && instance != this) {
        // A scene that carries a copy of the root was loaded again: the copy removes itself.
        engine().destroy(&gameObject());
        return;
    }
    instance = this;
    isPrimary_ = true;
    engine().dontDestroyOnLoad(&gameObject());
    sceneLoadedHandler_ =
        engine().sceneLoaded.add([this](const std::string&) { engine().clock().setTimeScale(1); });
    // The experience the match ends with goes to the player's experience manager.
    auto xp = std::make_shared<XpManager>();
    services.experience = xp;
    currentLevel = [xp] { return xp->Level(); };
    InitTrackables(Terms::Lookup());
    InitGamemodes(gameplaySceneName);
    InitRewards(Terms::Lookup());
    InitObjectives(*this, Terms::Lookup());
    State = std::make_unique<GameState>();
    engine().clock().setTimeScale(1);
}

GameManager::~GameManager() {
    if (instance == this)
        instance = nullptr;
}

void GameManager::onDestroy() {
    if (!isPrimary_)
        return;
    engine().sceneLoaded.remove(sceneLoadedHandler_);
    if (instance == this)
        instance = nullptr;
}

void GameManager::GoToMainMenu() {
    if (!instance) {
        engine::Log::error("GoToMainMenu: there is no root object");
        return;
    }
    instance->State->SetState(GameStates::MainMenu);
    instance->engine().loadScene(instance->mainmenuSceneName);
}

void GameManager::BenchmarkMode(bool on) {
    RunningState& menu = State->getRunningState(GameStates::MainMenu);
    if (on) {
        TrackableFloat::ignoreMode = true;
    } else {
        CheckIfTrackableFloatShouldBeActive();
    }
    if (on && !benchmarkExitHandler_) {
        benchmarkExitHandler_ = menu.OnEnter.add([this] { BenchmarkMode(false); });
    } else if (!on && benchmarkExitHandler_) {
        menu.OnEnter.remove(benchmarkExitHandler_);
        benchmarkExitHandler_ = 0;
    }
    benchmarkMode = on;
    onBenchmarkModeChanged.invoke(on);
}

}  // namespace Halvo
