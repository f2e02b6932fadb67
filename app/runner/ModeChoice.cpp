#include "app/runner/ModeChoice.h"

#include "game/modes/GameModesEnum.h"
#include "game/modes/Gamemode.h"

namespace halvo::app {

namespace {

using Halvo::GameModesEnum;

// The enumeration also numbers modes the catalogue never builds.
bool hasGame(GameModesEnum mode) {
    return mode != GameModesEnum::Null && mode != GameModesEnum::TimeChallenge &&
           mode != GameModesEnum::Test && mode != GameModesEnum::Survive;
}

GameModesEnum modeValue(const std::string& name) {
    auto value = Halvo::GameModesEnumFromName(name);
    if (!value || *value == GameModesEnum::Null)
        throw ModeChoiceError{"unknown mode '" + name + "' (a game mode name such as BasicStage)"};
    if (!hasGame(*value))
        throw ModeChoiceError{"mode '" + name + "' has no game in the catalogue"};
    return *value;
}

}  // namespace

const std::vector<std::string>& playableModeNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        // Walks the numbers up to and including StormStage; a mode numbered after it would be
        // accepted by name but not listed.
        for (int v = 0; v <= static_cast<int>(GameModesEnum::StormStage); ++v) {
            if (hasGame(static_cast<GameModesEnum>(v)))
                out.push_back(Halvo::GameModesEnumName(static_cast<GameModesEnum>(v)));
        }
        return out;
    }();
    return names;
}

void checkModeName(const std::string& name) {
    modeValue(name);
}

Halvo::Gamemode& chooseMode(const std::string& name, std::optional<int> stage) {
    const auto found = Halvo::Gamemode::GamemodesFromGameModesEnum({modeValue(name)});
    if (found.empty())
        throw ModeChoiceError{"mode '" + name + "' has no game in the catalogue"};
    Halvo::Gamemode& mode = *found.front();
    if (stage && !mode.hasStages)
        throw ModeChoiceError{"--stage needs a staged mode; '" + name + "' is an arcade mode"};
    if (stage)
        mode.ChooseStage(*stage);  // the next match's stage; the save keeps the player's best
    return mode;
}

}  // namespace halvo::app
