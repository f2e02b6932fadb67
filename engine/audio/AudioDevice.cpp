/*
 * Opens the default OpenAL device with one context and hands out source and buffer ids as plain
 * numbers, 0 meaning none. context_ alone tells whether the device is open: every other method
 * tests it first and does nothing without it. The device keeps each id it creates, so that its
 * destructor can release them all before the context goes.
 */
#include "engine/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/core/Log.h"

namespace engine {

AudioDevice::AudioDevice(bool allowDevice) {
    if (!allowDevice)
        return;
    ALCdevice* dev = alcOpenDevice(nullptr);
    if (!dev) {
        Log::message("no sound device: the game runs silently");
        return;
    }
    ALCcontext* ctx = alcCreateContext(dev, nullptr);
    if (!ctx || !alcMakeContextCurrent(ctx)) {
        Log::message("the sound device cannot be used: the game runs silently");
        if (ctx)
            alcDestroyContext(ctx);
        alcCloseDevice(dev);
        return;
    }
    // Set only once everything has succeeded, so a failed start leaves both null.
    device_ = dev;
    context_ = ctx;
}

AudioDevice::~AudioDevice() {
    if (!context_)
        return;
    // Sources go first, since OpenAL refuses to delete a buffer still attached to a source.
    for (unsigned s : sources_) {
        ALuint id = s;
        alSourceStop(id);
        alDeleteSources(1, &id);
    }
    for (auto& [clip, entry] : buffers_) {
        ALuint id = entry.second;
        alDeleteBuffers(1, &id);
    }
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context_));
    alcCloseDevice(static_cast<ALCdevice*>(device_));
}

unsigned AudioDevice::createSource() {
    if (!context_)
        return 0;
    // Clears an older error, which would otherwise be blamed on the call below.
    alGetError();
    ALuint id = 0;
    alGenSources(1, &id);
    if (alGetError() != AL_NO_ERROR || id == 0) {
        Log::warning("out of sound sources: a sound stays silent");
        return 0;
    }
    sources_.insert(id);
    return id;
}

// An id not in sources_, such as 0 or one already destroyed, is ignored.
void AudioDevice::destroySource(unsigned source) {
    if (!context_ || sources_.erase(source) == 0)
        return;
    ALuint id = source;
    alSourceStop(id);
    alDeleteSources(1, &id);
}

unsigned AudioDevice::bufferFor(const AudioClipPtr& clip) {
    if (!context_ || !clip || clip->samples.empty())
        return 0;
    if (auto it = buffers_.find(clip.get()); it != buffers_.end())
        return it->second.second;
    alGetError();
    ALuint id = 0;
    alGenBuffers(1, &id);
    // The size is in bytes: 22,050 samples take 44,100.
    alBufferData(id, AL_FORMAT_MONO16, clip->samples.data(),
                 static_cast<ALsizei>(clip->samples.size() * sizeof(std::int16_t)),
                 clip->sampleRate);
    if (alGetError() != AL_NO_ERROR) {
        Log::warning("cannot load sound '{}'", clip->name);
        alDeleteBuffers(1, &id);
        return 0;
    }
    buffers_[clip.get()] = {clip, id};  // keeps the clip alive as long as its buffer
    return id;
}

void AudioDevice::setListenerGain(float gain) {
    if (context_)
        alListenerf(AL_GAIN, gain);
}

}  // namespace engine
