#pragma once

#include <string>

namespace Halvo {

/// The persisted boolean settings. The stored key of each is its name as text.
enum class SettingsBoolEnum {
    HasUserRatedTheGame = 0,
    SimplifiedGameplay = 1,
    LeftHanded = 2,
    isGooglePlayAllowed = 3,
    isMusicActive = 4,
    IsGlobalSoundActive = 5,
    isVibrateAllowed = 6,
    saveBattery = 7,
    debugLogEnabled = 8,
    isFpsDisplayed = 9,
    HasUserFinishedTutorial = 10,
    /// A symbol of its own on every element colour.
    ColourBlindAid = 11,
    /// Screen flashes, camera shakes and blinks kept under three a second.
    ReducedFlashes = 12,
};

/// The setting's name, the key it is stored under.
std::string settingName(SettingsBoolEnum setting);

}  // namespace Halvo
