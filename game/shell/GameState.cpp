#include "game/shell/GameState.h"

#include <algorithm>

namespace Halvo {

GameState::GameState() {
    OnStateChange.add([] {});
    for (int v = 0; v < kGameStatesCount; ++v) {
        auto state = static_cast<GameStates>(v);
        statesDictionary[state] = std::make_unique<RunningState>(std::string(toString(state)));
    }
    // Starting on the NullState record gives the first SetState a valid record to leave.
    currentRunningState = statesDictionary[currentState].get();
}

void GameState::SetState(GameStates newState) {
    if (!currentRunningState->OnExit.empty())
        currentRunningState->OnExit.invoke();
    previousState = currentState;
    currentState = newState;
    currentRunningState = &getRunningState(newState);
    if (!OnStateChange.empty())
        OnStateChange.invoke();
    if (!currentRunningState->OnEnter.empty())
        currentRunningState->OnEnter.invoke();
}

RunningState& GameState::getRunningState(GameStates state) {
    auto it = statesDictionary.find(state);
    if (it == statesDictionary.end()) {
        // Only a value outside the enumeration gets here; give it a record of its own.
        it = statesDictionary.emplace(state, std::make_unique<RunningState>("Unknown")).first;
    }
    return *it->second;
}

// Unlike getRunningState this adds no record; an unknown state is simply not current.
bool GameState::IsCurrentState(GameStates state) const {
    auto it = statesDictionary.find(state);
    return it != statesDictionary.end() && it->second.get() == currentRunningState;
}

bool GameState::IsCurrentState(std::span<const GameStates> states) const {
    return std::any_of(states.begin(), states.end(),
                       [this](GameStates s) { return IsCurrentState(s); });
}

}  // namespace Halvo
