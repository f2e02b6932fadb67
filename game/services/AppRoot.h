#pragma once

#include "engine/core/Event.h"

namespace Halvo {

/// What the screens below the root object ask of it: leaving, returning to the menu, the
/// benchmark, whether the first-run tutorial panel is there, the social service's state and the
/// game over's start. The
/// root registers itself under this type in the engine's registry.
class IAppRoot {
public:
    virtual ~IAppRoot() = default;
    /// Asks whether to leave the game; yes ends the program.
    virtual void Quit() = 0;
    /// Sets the state to the main menu and loads its scene.
    virtual void ReturnToMainMenu() = 0;
    /// Makes the benchmark mode current and plays it.
    virtual void PlayBenchmark() = 0;
    /// True while the menu scene's how-to-play panel exists.
    virtual bool HasTutorialPanel() const = 0;
    /// Whether the social games service is signed in and allowed.
    virtual bool IsGooglePlayGamesActive() const = 0;
    /// Fires when that changes.
    virtual engine::Event<>& GooglePlayGamesStateChanges() = 0;
    /// Fires when the game enters its game-over state.
    virtual engine::Event<>& GameOverEntered() = 0;
};

}  // namespace Halvo
