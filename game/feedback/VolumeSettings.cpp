/*
 * Keeps the stored volumes and the audio channels in step. Write stores first, when preferences
 * exist, and then sets the live channel; Read hands back a usable number, and ApplyTo brings an
 * AudioManager up to the stored values.
 */
#include "game/feedback/VolumeSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Preferences.h"
#include "game/feedback/AudioManager.h"
#include "game/services/Services.h"

namespace Halvo {
namespace {

float clampVolume(float v) {
    // std::clamp would let NaN through, so a volume that is not finite becomes full volume.
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f;
}

// A key that is neither of the two constants changes no channel.
void applyOne(AudioManager& manager, std::string_view key, float volume) {
    if (key == VolumeSettings::kMusicKey)
        manager.SetMusicVolume(volume);
    else if (key == VolumeSettings::kEffectsKey)
        manager.SetEffectsVolume(volume);
}

}  // namespace

float VolumeSettings::Read(std::string_view key, const engine::Preferences* prefs) {
    if (!prefs)
        prefs = Service<engine::Preferences>();
    return prefs ? clampVolume(prefs->getFloat(key, 1.0f)) : 1.0f;
}

void VolumeSettings::Write(std::string_view key, float volume) {
    volume = clampVolume(volume);
    if (engine::Preferences* prefs = Service<engine::Preferences>()) {
        prefs->setFloat(key, volume);
        prefs->flush();
    }
    if (AudioManager* manager = AudioManager::Instance())
        applyOne(*manager, key, volume);
}

void VolumeSettings::ApplyTo(AudioManager& manager) {
    applyOne(manager, kMusicKey, Read(kMusicKey));
    applyOne(manager, kEffectsKey, Read(kEffectsKey));
}

}  // namespace Halvo
