#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/modes/GamemodeCatalogue.h"
#include "game/progression/Trackables.h"
#include "game/services/GameServices.h"
#include "game/shell/GameState.h"

namespace Halvo {

/// The application root: one object that survives every scene load. It owns the application
/// state machine and the scene names, and leads back to the main menu.
class GameManager : public engine::Component, public Trackables, public GamemodeCatalogue {
public:
    /// The live root; null before the first creation and after it is gone.
    static inline GameManager* instance = nullptr;

    std::unique_ptr<GameState> State;
    std::string gameplaySceneName = "gameplay";
    std::string mainmenuSceneName = "startmenu";
    std::string gameoverSceneName = "gameover";

    int benchmarkFramesCount = 0;
    float benchmarkDuration = 0;

    /// Sets the state to MainMenu, then loads the menu scene.
    static void GoToMainMenu();

    bool BenchmarkMode() const { return benchmarkMode; }
    /// On: leaves itself off again at the next entry into the main menu.
    void BenchmarkMode(bool on);

    /// The outward services (analytics, save, dialogs, audio, effects, experience).
    GameServices services;

    /// Fired when BenchmarkMode changes (the frame-time display resets its counters on it).
    engine::Event<bool> onBenchmarkModeChanged;

    /// The engine frees its objects without their destroy hooks when it goes away itself, so
    /// the live root is also forgotten here: a root made by a later engine must not find it.
    ~GameManager() override;

    void awake() override;
    void onDestroy() override;

private:
    bool benchmarkMode = false;
    bool isPrimary_ = false;
    engine::SubscriptionId benchmarkExitHandler_ = 0;
    engine::SubscriptionId sceneLoadedHandler_ = 0;
};

}  // namespace Halvo
