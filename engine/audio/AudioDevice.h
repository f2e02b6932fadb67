#pragma once

#include <map>
#include <memory>
#include <set>

#include "engine/audio/AudioClip.h"

namespace engine {

/// The OpenAL output. When no device can be opened (no sound hardware, a headless machine) it
/// stays closed and every call is a silent no-op; that is not an error. Shared by the channels
/// that play on it, so it outlives them all.
class AudioDevice {
public:
    /// Tries to open the default device; `allowDevice` false keeps it closed (tests).
    explicit AudioDevice(bool allowDevice = true);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool isOpen() const { return context_ != nullptr; }
    /// A new source id, or 0 when closed or out of sources.
    unsigned createSource();
    void destroySource(unsigned source);
    /// The buffer holding a clip, uploaded on first use; 0 when closed.
    unsigned bufferFor(const AudioClipPtr& clip);
    /// Master gain, 0..1.
    void setListenerGain(float gain);

private:
    void* device_ = nullptr;   // ALCdevice
    void* context_ = nullptr;  // ALCcontext
    std::map<const AudioClip*, std::pair<AudioClipPtr, unsigned>> buffers_;
    std::set<unsigned> sources_;
};

using AudioDevicePtr = std::shared_ptr<AudioDevice>;

}  // namespace engine
