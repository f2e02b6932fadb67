#pragma once

#include <functional>

#include "game/persistence/PersistantBool.h"

namespace Halvo {

/// What the settings do when they change that belongs to other parts of the game; the root
/// object fills it. An empty entry does nothing.
struct SettingsReactions {
    std::function<void(bool)> socialServiceAllowed;
    std::function<void(bool)> musicActive;
    std::function<void(bool)> globalSoundActive;
    std::function<void(bool)> saveBattery;
    std::function<void(bool)> simplifiedGameplay;
    std::function<void(bool)> fpsDisplayed;
};

/// The handles of the persisted settings, registered by Init(): the ten of the first
/// release, then the two accessibility options that older saves do not carry.
struct GameSettings {
    static inline PersistantBool isSocialServiceAllowed;
    static inline PersistantBool isMusicActive;
    static inline PersistantBool IsGlobalSoundActive;
    static inline PersistantBool isVibrateAllowed;
    static inline PersistantBool saveBattery;
    static inline PersistantBool debugLogEnabled;
    static inline PersistantBool HasUserFinishedTutorial;
    static inline PersistantBool HasUserRatedTheGame;
    static inline PersistantBool SimplifiedGameplay;
    static inline PersistantBool isFpsDisplayed;
    static inline PersistantBool ColourBlindAid;
    static inline PersistantBool ReducedFlashes;
    /// No setting is registered for left-handed play; the handle stays empty.
    static inline PersistantBool LeftHanded;

    /// Registers the settings with their defaults, in their fixed order (the accessibility
    /// options last, both off). Once per run, before the save is loaded (a second call
    /// throws: names are unique).
    static void Init(const SettingsReactions& reactions);
};

}  // namespace Halvo
