#include "game/persistence/SettingsBoolEnum.h"

namespace Halvo {

std::string settingName(SettingsBoolEnum setting) {
    switch (setting) {
        case SettingsBoolEnum::HasUserRatedTheGame:
            return "HasUserRatedTheGame";
        case SettingsBoolEnum::SimplifiedGameplay:
            return "SimplifiedGameplay";
        case SettingsBoolEnum::LeftHanded:
            return "LeftHanded";
        case SettingsBoolEnum::isGooglePlayAllowed:
            return "isGooglePlayAllowed";
        case SettingsBoolEnum::isMusicActive:
            return "isMusicActive";
        case SettingsBoolEnum::IsGlobalSoundActive:
            return "IsGlobalSoundActive";
        case SettingsBoolEnum::isVibrateAllowed:
            return "isVibrateAllowed";
        case SettingsBoolEnum::saveBattery:
            return "saveBattery";
        case SettingsBoolEnum::debugLogEnabled:
            return "debugLogEnabled";
        case SettingsBoolEnum::isFpsDisplayed:
            return "isFpsDisplayed";
        case SettingsBoolEnum::HasUserFinishedTutorial:
            return "HasUserFinishedTutorial";
        case SettingsBoolEnum::ColourBlindAid:
            return "ColourBlindAid";
        case SettingsBoolEnum::ReducedFlashes:
            return "ReducedFlashes";
    }
    return "Setting" + std::to_string(static_cast<int>(setting));
}

}  // namespace Halvo
