/*
 * Converts game mode numbers to their names and back. The name switch is the single source: the
 * reverse lookup builds each value's name and compares it with the text, so the two directions
 * cannot disagree.
 */
#include "game/modes/GameModesEnum.h"

namespace Halvo {

std::string GameModesEnumName(GameModesEnum mode) {
    switch (mode) {
        case GameModesEnum::Null:
            return "Null";
        case GameModesEnum::Tutorial:
            return "Tutorial";
        case GameModesEnum::Classic8SA:
            return "Classic8SA";
        case GameModesEnum::BasicSA:
            return "BasicSA";
        case GameModesEnum::TimeChallenge:
            return "TimeChallenge";
        case GameModesEnum::StormSA:
            return "StormSA";
        case GameModesEnum::Test:
            return "Test";
        case GameModesEnum::Survive:
            return "Survive";
        case GameModesEnum::HoldSA:
            return "HoldSA";
        case GameModesEnum::Benchmark:
            return "Benchmark";
        case GameModesEnum::BasicStage:
            return "BasicStage";
        case GameModesEnum::Classic8Stage:
            return "Classic8Stage";
        case GameModesEnum::HoldStage:
            return "HoldStage";
        case GameModesEnum::StormStage:
            return "StormStage";
    }
    // Reached only by values without a case, such as 99, which gives "99".
    return std::to_string(static_cast<int>(mode));
}

std::optional<GameModesEnum> GameModesEnumFromName(std::string_view name) {
    // Relies on the values running without gaps from 0 to StormStage. A mode added after
    // StormStage needs a new upper bound here as well as a case above.
    for (int v = 0; v <= static_cast<int>(GameModesEnum::StormStage); ++v) {
        const auto mode = static_cast<GameModesEnum>(v);
        if (GameModesEnumName(mode) == name)
            return mode;
    }
    return std::nullopt;
}

}  // namespace Halvo
