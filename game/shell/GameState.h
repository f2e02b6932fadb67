#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <span>

#include "game/shell/GameStates.h"
#include "game/shell/RunningState.h"

namespace Halvo {

using GameStateEventType = engine::Event<>;

/// The application state machine: the current state, one record per state with enter and exit
/// events, and one state-change event.
class GameState {
public:
    GameState();

    GameStates currentState = GameStates::NullState;
    /// The state left by the last SetState (NullState before the first).
    GameStates previousState = GameStates::NullState;
    RunningState* currentRunningState = nullptr;
    GameStateEventType OnStateChange;
    std::map<GameStates, std::unique_ptr<RunningState>> statesDictionary;

    /// Runs the old state's exit handlers, switches, runs the change handlers, then the new
    /// state's enter handlers. Setting the current state again runs all three. A handler that
    /// throws stops the rest and the exception reaches the caller.
    void SetState(GameStates newState);
    GameStates getState() const { return currentState; }
    RunningState& getRunningState(GameStates state);
    bool IsCurrentState(GameStates state) const;
    /// True when any listed state is current; false for an empty list.
    bool IsCurrentState(std::span<const GameStates> states) const;
    bool IsCurrentState(std::initializer_list<GameStates> states) const {
        return IsCurrentState(std::span<const GameStates>(states.begin(), states.size()));
    }
};

}  // namespace Halvo
