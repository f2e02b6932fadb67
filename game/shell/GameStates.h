#pragma once

#include <cstdint>
#include <string_view>

namespace Halvo {

/// The application's states; it is always in exactly one.
enum class GameStates : std::int32_t {
    NullState = 0,
    MainMenu = 1,
    DebugMenu = 2,
    Playing = 3,
    GameOver = 4,
    Pause = 5,
    AdDisplay = 6,
    EndingGame = 7,
};

constexpr int kGameStatesCount = 8;

/// The enumeration name, e.g. "MainMenu".
std::string_view toString(GameStates state);

}  // namespace Halvo
