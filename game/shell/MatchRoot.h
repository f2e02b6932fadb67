#pragma once

#include <memory>
#include <string>

#include "game/progression/Trackables.h"
#include "game/shell/GameState.h"

namespace Halvo {

/// What a match uses of the application root: the game's state, the statistics it counts into,
/// the game-over scene it loads and the result it hands to that screen. The root object is one
/// of these and registers itself under this type in the engine, so the match needs no more of
/// the root than this header.
class MatchRoot : public Trackables {
public:
    std::unique_ptr<GameState> State;
    std::string gameoverSceneName = "gameover";
    /// The last benchmark match's rendered frames and seconds.
    int benchmarkFramesCount = 0;
    float benchmarkDuration = 0;

    /// Sets the state to MainMenu, then loads the menu scene.
    virtual void ReturnToMainMenu() = 0;
    /// Keeps the finished match's result for the game-over screen.
    virtual void HandGameOver(bool isSessionSuccess, int score,
                              const std::string& completionInfo) = 0;
};

}  // namespace Halvo
