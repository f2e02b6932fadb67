#include "app/runner/ModeChoice.h"

#include "game/modes/GameModesEnum.h"
#include "game/modes/Gamemode.h"

namespace halvo::app {

namespace {

Halvo::GameModesEnum modeValue(const std::string& name) {
    auto value = Halvo::GameModesEnumFromName(name);
    if (!value || *value == Halvo::GameModesEnum::Null)
        throw ModeChoiceError{"unknown mode '" + name + "' (a game mode name such as BasicStage)"};
    return *value;
}

}  // namespace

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
        mode.currentUserHiScore = (*stage - 1) * 100;  // so NextStage is the stage asked
    return mode;
}

}  // namespace halvo::app
