/*
 * Plays one clip at a time through an OpenAL source, created at the first play() on an open
 * device. Settings live in fields and are also sent to the source once it exists, so earlier
 * changes take effect at play(). Without a source, isPlaying() works from the start time and the
 * clip's length.
 */
#include "engine/audio/SoundChannel.h"

#include <AL/al.h>

#include <algorithm>

namespace engine {

SoundChannel::SoundChannel(AudioDevicePtr device, std::function<double()> now)
    : device_(std::move(device)), now_(std::move(now)) {}

SoundChannel::~SoundChannel() {
    if (device_ && source_)
        device_->destroySource(source_);
}

void SoundChannel::setClip(AudioClipPtr clip) {
    stop();
    clip_ = std::move(clip);
}

void SoundChannel::applyGain() {
    // Muting only zeroes the gain; volume_ survives for unmuting.
    if (source_)
        alSourcef(source_, AL_GAIN, mute_ ? 0.0f : volume_);
}

void SoundChannel::setVolume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    applyGain();
}

void SoundChannel::setPitch(float p) {
    pitch_ = std::max(p, 0.01f);
    if (source_)
        alSourcef(source_, AL_PITCH, pitch_);
}

void SoundChannel::setMute(bool m) {
    mute_ = m;
    applyGain();
}

void SoundChannel::setLoop(bool l) {
    loop_ = l;
    if (source_)
        alSourcei(source_, AL_LOOPING, l ? AL_TRUE : AL_FALSE);
}

void SoundChannel::play() {
    if (!clip_)
        return;
    // The state is set before the device checks so that silent playback is timed too.
    started_ = true;
    paused_ = false;
    startedAt_ = now_ ? now_() : 0;
    if (!device_ || !device_->isOpen())
        return;
    if (!source_)
        source_ = device_->createSource();
    unsigned buffer = device_->bufferFor(clip_);
    if (!source_ || !buffer)
        return;
    // OpenAL refuses a new buffer on a playing or paused source, so it is stopped first.
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(source_, AL_PITCH, pitch_);
    alSourcei(source_, AL_LOOPING, loop_ ? AL_TRUE : AL_FALSE);
    applyGain();
    alSourcePlay(source_);
}

void SoundChannel::pause() {
    if (!started_ || paused_)
        return;
    paused_ = true;
    if (source_)
        alSourcePause(source_);
}

void SoundChannel::unpause() {
    if (!paused_)
        return;
    paused_ = false;
    if (source_)
        alSourcePlay(source_);
}

void SoundChannel::stop() {
    started_ = false;
    paused_ = false;
    if (source_)
        alSourceStop(source_);
}

bool SoundChannel::isPlaying() const {
    if (!started_ || paused_ || !clip_)
        return false;
    if (source_) {
        ALint state = 0;
        alGetSourcei(source_, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }
    if (loop_)
        return true;
    double elapsed = (now_ ? now_() : 0) - startedAt_;
    // Pitch shortens the playing time: a 1 s clip at pitch 2 ends after 0.5 s.
    return elapsed * pitch_ < clip_->duration();
}

}  // namespace engine
