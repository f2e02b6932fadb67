/*
 * Registers the persisted settings by building one handle for each; the handle's constructor
 * passes key, default and reaction to SavedSettings, so the order of the statements in Init is the
 * order of registration. Reactions supplied by the caller are wrapped at that moment, while the
 * log switch brings its own.
 */
#include "game/persistence/GameSettings.h"

#include "engine/core/Log.h"

namespace Halvo {
namespace {

#ifdef HALVO_DEV_BUILD
constexpr bool kDevelopmentBuild = true;
#else
constexpr bool kDevelopmentBuild = false;
#endif

SavedSettings::Reaction call(const std::function<void(bool)>& f) {
    // An empty entry becomes a null reaction; wrapping it would give a lambda that throws
    // std::bad_function_call when run.
    if (!f)
        return nullptr;
    return [f](bool on) { f(on); };
}

void debugLogReaction(bool on) {
    const bool previous = engine::Log::enabled();
    // Logging goes on first so that the next message gets out even when it was off. A development
    // build then stays on whatever the setting says.
    engine::Log::setEnabled(true);
    engine::Log::message("Logging was set to {} and is likely to switch.", previous);
    engine::Log::setEnabled(on || kDevelopmentBuild);
    engine::Log::message("Logging is now set to {}", engine::Log::enabled());
}

}  // namespace

void GameSettings::Init(const SettingsReactions& r) {
    using E = SettingsBoolEnum;
    isSocialServiceAllowed =
        PersistantBool(E::isGooglePlayAllowed, true, call(r.socialServiceAllowed));
    isMusicActive = PersistantBool(E::isMusicActive, true, call(r.musicActive));
    IsGlobalSoundActive = PersistantBool(E::IsGlobalSoundActive, true, call(r.globalSoundActive));
    isVibrateAllowed = PersistantBool(E::isVibrateAllowed, false, nullptr);
    saveBattery = PersistantBool(E::saveBattery, false, call(r.saveBattery));
    debugLogEnabled = PersistantBool(E::debugLogEnabled, false, debugLogReaction);
    HasUserFinishedTutorial = PersistantBool(E::HasUserFinishedTutorial, false, nullptr);
    HasUserRatedTheGame = PersistantBool(E::HasUserRatedTheGame, false, nullptr);
    SimplifiedGameplay = PersistantBool(E::SimplifiedGameplay, true, call(r.simplifiedGameplay));
    isFpsDisplayed = PersistantBool(E::isFpsDisplayed, false, call(r.fpsDisplayed));
    // Read where they act (each element's symbol, each flash and shake), so no reaction.
    ColourBlindAid = PersistantBool(E::ColourBlindAid, false, nullptr);
    ReducedFlashes = PersistantBool(E::ReducedFlashes, false, nullptr);
}

}  // namespace Halvo
