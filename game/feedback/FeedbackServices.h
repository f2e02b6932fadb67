#pragma once

#include "game/services/GameServices.h"

namespace engine {
class Engine;
}

namespace Halvo {

/// The match's sounds through the audio manager: the music channel's pitch, the named effect
/// clips and the vibration motor. Without a manager every call does nothing.
class AudioManagerMatchAudio : public IMatchAudio {
public:
    explicit AudioManagerMatchAudio(engine::Engine& engine) : engine_(engine) {}
    float musicPitch() const override;
    void setMusicPitch(float pitch) override;
    void stopMusic() override;
    void playEffect(const std::string& clip) override;
    void playEffectAtPitch(const std::string& clip, float pitch) override;
    void vibrate() override;

private:
    engine::Engine& engine_;
};

/// Camera shakes and flashes through the screen-effect components of the scene.
class SceneScreenEffects : public IScreenEffects {
public:
    void Shake(float duration, float amount) override;
    void Flash(float fadeIn, float hold, float fadeOut, int count, engine::Color color) override;
};

}  // namespace Halvo
