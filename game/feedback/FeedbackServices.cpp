/*
 * Hands the match's sound and screen-effect requests to the components that exist at that moment.
 * They are looked up at each call rather than kept, so no pointer here outlives a component that
 * is destroyed or replaced between calls.
 */
#include "game/feedback/FeedbackServices.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "game/feedback/AudioManager.h"
#include "game/feedback/CameraShake.h"
#include "game/feedback/FlashingScreen.h"

namespace Halvo {

float AudioManagerMatchAudio::musicPitch() const {
    auto* m = AudioManager::instance;
    return m && m->musicSource ? m->musicSource->pitch() : 1;
}

void AudioManagerMatchAudio::setMusicPitch(float pitch) {
    if (auto* m = AudioManager::instance; m && m->musicSource)
        m->musicSource->setPitch(pitch);
}

void AudioManagerMatchAudio::stopMusic() {
    if (auto* m = AudioManager::instance; m && m->musicSource)
        m->musicSource->stop();
}

void AudioManagerMatchAudio::playEffect(const std::string& clip) {
    // The pitch stays on the effect channel, so a plain effect sets 1 itself instead of inheriting
    // the pitch of the one before.
    playEffectAtPitch(clip, 1);
}

void AudioManagerMatchAudio::playEffectAtPitch(const std::string& clip, float pitch) {
    auto* m = AudioManager::instance;
    if (!m || !m->efxSource)
        return;
    // The pitch is touched only once the name has resolved, so an unknown clip leaves the channel
    // as it was.
    if (auto c = m->clipNamed(clip)) {
        m->efxSource->setPitch(pitch);
        m->Play(c);
    }
}

void AudioManagerMatchAudio::vibrate() {
    if (auto* audio = engine::AudioSystem::find(engine_))
        audio->vibration().vibrate();
}

void SceneScreenEffects::Shake(float duration, float amount) {
    CameraShake::Shake(duration, amount);
}

void SceneScreenEffects::Flash(float fadeIn, float hold, float fadeOut, int count,
                               engine::Color color) {
    if (FlashingScreen::instance)
        FlashingScreen::instance->Flash(fadeIn, hold, fadeOut, count, color);
}

}  // namespace Halvo
