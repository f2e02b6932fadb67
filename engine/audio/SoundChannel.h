#pragma once

#include <functional>

#include "engine/audio/AudioDevice.h"

namespace engine {

/// One voice that plays a clip: volume, pitch, mute and loop, play and stop. On a closed (or
/// missing) device it plays silently, yet isPlaying() still follows the clip's length at its
/// pitch, so the game behaves the same with and without sound. `now` gives real seconds.
class SoundChannel {
public:
    SoundChannel(AudioDevicePtr device, std::function<double()> now);
    ~SoundChannel();
    SoundChannel(const SoundChannel&) = delete;
    SoundChannel& operator=(const SoundChannel&) = delete;

    const AudioClipPtr& clip() const { return clip_; }
    /// Sets the clip; a playing clip stops.
    void setClip(AudioClipPtr clip);
    float volume() const { return volume_; }
    /// 0..1 (clamped).
    void setVolume(float v);
    float pitch() const { return pitch_; }
    /// Playback speed factor; values below 0.01 count as 0.01.
    void setPitch(float p);
    bool mute() const { return mute_; }
    void setMute(bool m);
    bool loop() const { return loop_; }
    void setLoop(bool l);

    /// Plays the clip from its start (cutting off what this channel played). No clip: nothing.
    void play();
    void stop();
    /// Holds the sound where it is; unpause() goes on from there. Pausing what does not play
    /// does nothing.
    void pause();
    void unpause();
    bool paused() const { return paused_; }
    bool isPlaying() const;

private:
    void applyGain();

    AudioDevicePtr device_;
    std::function<double()> now_;
    unsigned source_ = 0;
    AudioClipPtr clip_;
    float volume_ = 1, pitch_ = 1;
    bool mute_ = false, loop_ = false;
    bool started_ = false;
    bool paused_ = false;
    double startedAt_ = 0;
};

}  // namespace engine
