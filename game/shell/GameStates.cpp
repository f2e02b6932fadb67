/*
 * Gives each state its name, which GameState passes to the record it creates for that state.
 */
#include "game/shell/GameStates.h"

namespace Halvo {

std::string_view toString(GameStates state) {
    switch (state) {
        case GameStates::NullState:
            return "NullState";
        case GameStates::MainMenu:
            return "MainMenu";
        case GameStates::DebugMenu:
            return "DebugMenu";
        case GameStates::Playing:
            return "Playing";
        case GameStates::GameOver:
            return "GameOver";
        case GameStates::Pause:
            return "Pause";
        case GameStates::AdDisplay:
            return "AdDisplay";
        case GameStates::EndingGame:
            return "EndingGame";
    }
    // Reached only by a value outside the enumeration, such as 8, which then reads like NullState.
    return "NullState";
}

}  // namespace Halvo
