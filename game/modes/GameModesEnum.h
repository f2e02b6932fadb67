#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Halvo {

/// Every game mode number. Tutorial, Benchmark and the eight player modes have a catalogue
/// entry; TimeChallenge, Test and Survive have none.
enum class GameModesEnum : int {
    Null = 0,
    Tutorial = 1,
    Classic8SA = 2,
    BasicSA = 3,
    TimeChallenge = 4,
    StormSA = 5,
    Test = 6,
    Survive = 7,
    HoldSA = 8,
    Benchmark = 9,
    BasicStage = 10,
    Classic8Stage = 11,
    HoldStage = 12,
    StormStage = 13,
};

/// The value's name ("BasicStage"); a value outside the list gives its number as text.
std::string GameModesEnumName(GameModesEnum mode);

/// The value with this exact name ("StormSA"), or none.
std::optional<GameModesEnum> GameModesEnumFromName(std::string_view name);

}  // namespace Halvo
