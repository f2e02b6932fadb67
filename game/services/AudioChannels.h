#pragma once

#include <string>

#include "engine/audio/AudioClip.h"

namespace Halvo {

/// The run's two sound channels as the screens use them: an effect cuts off the effect
/// before it, music fades over. The sound manager registers itself under this type.
class IAudioChannels {
public:
    virtual ~IAudioChannels() = default;
    /// Plays the clip on the effect channel.
    virtual void Play(const engine::AudioClipPtr& clip) = 0;
    /// Changes the music, fading out and in.
    virtual void SetAsMusic(const engine::AudioClipPtr& clip) = 0;
    /// The named clip ("UiBack", "Hurt", "MusicPlaying", ...), or null.
    virtual engine::AudioClipPtr clipNamed(const std::string& name) const = 0;
};

}  // namespace Halvo
