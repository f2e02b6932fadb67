/*
 * Keeps the sound settings of a component and passes them to a SoundChannel that is made on the
 * first play(). Setters store their value and forward it only if the channel exists; channel()
 * applies the stored values when it makes one. Stopping or pausing before that does nothing.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/scene/Engine.h"

namespace engine {

SoundChannel& AudioSource::channel() {
    if (!channel_) {
        if (AudioSystem* sys = AudioSystem::find(engine())) {
            channel_ = sys->makeChannel();
        } else {
            // Without an audio system the channel gets no device, only the engine's real time to
            // go by. The lambda keeps a pointer to the clock, so the engine must outlive the
            // channel.
            const Clock* clock = &engine().clock();
            channel_ =
                std::make_unique<SoundChannel>(nullptr, [clock] { return clock->realTime(); });
        }
        channel_->setClip(clip_);
        channel_->setVolume(volume_);
        channel_->setPitch(pitch_);
        channel_->setMute(mute_);
        channel_->setLoop(loop_);
    }
    return *channel_;
}

void AudioSource::setClip(AudioClipPtr clip) {
    clip_ = std::move(clip);
    if (channel_)
        channel_->setClip(clip_);
}

void AudioSource::setClip(std::string_view name) {
    AudioSystem* sys = AudioSystem::find(engine());
    setClip(sys ? sys->clips().find(name) : nullptr);
}

void AudioSource::setVolume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    if (channel_)
        channel_->setVolume(volume_);
}

void AudioSource::setPitch(float p) {
    // Keeps the pitch above zero: 0 or a negative value becomes 0.01.
    pitch_ = std::max(p, 0.01f);
    if (channel_)
        channel_->setPitch(pitch_);
}

void AudioSource::setMute(bool m) {
    mute_ = m;
    if (channel_)
        channel_->setMute(m);
}

void AudioSource::setLoop(bool l) {
    loop_ = l;
    if (channel_)
        channel_->setLoop(l);
}

void AudioSource::play() {
    channel().play();
}

void AudioSource::stop() {
    if (channel_)
        channel_->stop();
}

void AudioSource::pause() {
    if (channel_)
        channel_->pause();
}

void AudioSource::unpause() {
    if (channel_)
        channel_->unpause();
}

bool AudioSource::isPlaying() const {
    return channel_ && channel_->isPlaying();
}

}  // namespace engine
