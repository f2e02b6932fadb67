#pragma once

#include <memory>

#include "engine/audio/ClipLibrary.h"
#include "engine/audio/SoundChannel.h"
#include "engine/audio/Vibration.h"
#include "engine/scene/EngineSystem.h"

namespace engine {

/// The sound of the run: the OpenAL device (silent when there is none), the named clips, the
/// music channel, the global volume and the vibration motor. Components find it with find().
/// Attach it to one engine (which registers it there) and keep it alive at least as long as
/// that engine.
class AudioSystem : public EngineSystem {
public:
    /// `allowDevice` false never opens a device (silent tests).
    explicit AudioSystem(bool allowDevice = true);
    /// As above, attached to `engine` at once.
    explicit AudioSystem(Engine& engine, bool allowDevice = true);
    ~AudioSystem() override;

    /// Makes this the audio system of `engine` (find() returns it from then on).
    void attach(Engine& engine);
    void detach();
    /// The audio system attached to `engine`, or null.
    static AudioSystem* find(const Engine& engine);

    bool hasDevice() const { return device_->isOpen(); }
    const AudioDevicePtr& device() const { return device_; }
    ClipLibrary& clips() { return clips_; }
    const ClipLibrary& clips() const { return clips_; }
    /// A new channel on this system's device and clock; owned by the caller.
    std::unique_ptr<SoundChannel> makeChannel() const;

    /// The music channel (looping by default).
    SoundChannel& music() { return *music_; }
    /// The listener volume applied to everything, 0..1 (clamped).
    void setGlobalVolume(float v);
    float globalVolume() const { return globalVolume_; }
    Vibration& vibration() { return vibration_; }

    /// Real seconds as the sounds count them (advanced each frame).
    double now() const { return now_; }
    void frameBegin(Engine& engine) override;

private:
    AudioDevicePtr device_;
    ClipLibrary clips_;
    double now_ = 0;
    std::unique_ptr<SoundChannel> music_;
    float globalVolume_ = 1;
    Vibration vibration_;
    const Engine* engine_ = nullptr;
};

}  // namespace engine
