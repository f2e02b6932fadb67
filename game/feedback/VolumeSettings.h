#pragma once

#include <string_view>

namespace engine {
class Preferences;
}

namespace Halvo {

class AudioManager;

/// The player's music and effects volumes, 0..1 each. They belong to the device, not to the
/// player's progress: they live in the device preferences (never in the save document, so a
/// cloud save from another phone does not change them) and default to full volume.
struct VolumeSettings {
    static constexpr std::string_view kMusicKey = "MusicVolume";
    static constexpr std::string_view kEffectsKey = "EffectsVolume";

    /// The stored volume under `key` in `prefs` (the device preferences service when null),
    /// clamped to 0..1; 1 when nothing is stored.
    static float Read(std::string_view key, const engine::Preferences* prefs = nullptr);
    /// Stores the volume (clamped) in the device preferences, writes them out, and applies it
    /// to the audio manager's channel. Without preferences it is only applied.
    static void Write(std::string_view key, float volume);
    /// Gives the audio manager both stored volumes.
    static void ApplyTo(AudioManager& manager);
};

}  // namespace Halvo
