/*
 * Ties an audio device, a library of clips and a music channel to an engine through a static map
 * that find() looks up. Channels made here share the device and read the time through a callback
 * into the system. frameBegin() refreshes that time from the engine's real clock, so it stands
 * still within a frame.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <map>

#include "engine/scene/Engine.h"

namespace engine {
namespace {

std::map<const Engine*, AudioSystem*>& attached() {
    static std::map<const Engine*, AudioSystem*> m;
    return m;
}

}  // namespace

AudioSystem::AudioSystem(bool allowDevice) : device_(std::make_shared<AudioDevice>(allowDevice)) {
    music_ = makeChannel();
    music_->setLoop(true);
}

AudioSystem::AudioSystem(Engine& engine, bool allowDevice) : AudioSystem(allowDevice) {
    attach(engine);
}

AudioSystem::~AudioSystem() {
    detach();
}

void AudioSystem::attach(Engine& engine) {
    detach();
    engine_ = &engine;
    attached()[engine_] = this;
    now_ = engine.clock().realTime();
}

void AudioSystem::detach() {
    if (!engine_)
        return;
    auto it = attached().find(engine_);
    // Another system may have attached to the same engine since; its entry must stay.
    if (it != attached().end() && it->second == this)
        attached().erase(it);
    engine_ = nullptr;
}

AudioSystem* AudioSystem::find(const Engine& engine) {
    auto it = attached().find(&engine);
    return it == attached().end() ? nullptr : it->second;
}

std::unique_ptr<SoundChannel> AudioSystem::makeChannel() const {
    // The callback holds a bare `this`, so a channel must not ask for the time after its system is
    // gone.
    return std::make_unique<SoundChannel>(device_, [this] { return now_; });
}

void AudioSystem::setGlobalVolume(float v) {
    globalVolume_ = std::clamp(v, 0.0f, 1.0f);
    device_->setListenerGain(globalVolume_);
}

void AudioSystem::frameBegin(Engine& engine) {
    now_ = engine.clock().realTime();
}

}  // namespace engine
