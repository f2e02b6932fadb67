#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/SoundChannel.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSystem;

/// A sound source on a game object: one channel with its clip, pitch, volume, mute and loop.
/// It plays through the engine's AudioSystem; with none (tests, headless) it plays silently and
/// still reports isPlaying() for the clip's length. Settings made before the channel exists are
/// kept and applied when it is made.
class AudioSource : public Component {
public:
    AudioSource() = default;
    explicit AudioSource(AudioClipPtr clip) : clip_(std::move(clip)) {}

    const AudioClipPtr& clip() const { return clip_; }
    void setClip(AudioClipPtr clip);
    /// Sets the clip by its name in the audio system's library (unknown or no system: none).
    void setClip(std::string_view name);
    float volume() const { return volume_; }
    void setVolume(float v);
    float pitch() const { return pitch_; }
    void setPitch(float p);
    bool mute() const { return mute_; }
    void setMute(bool m);
    bool loop() const { return loop_; }
    void setLoop(bool l);

    /// Plays the clip from its start; no clip: nothing.
    void play();
    void stop();
    /// Holds the sound where it is (a music paused with the game); unpause() goes on.
    void pause();
    void unpause();
    bool isPlaying() const;

    void onDestroy() override { channel_.reset(); }

private:
    SoundChannel& channel();

    std::unique_ptr<SoundChannel> channel_;
    AudioClipPtr clip_;
    float volume_ = 1, pitch_ = 1;
    bool mute_ = false, loop_ = false;
};

}  // namespace engine
