#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A sound: mono 16-bit samples at `sampleRate` per second. Clips are shared and never change
/// once made, so they are passed around as AudioClipPtr.
struct AudioClip {
    std::string name;
    int sampleRate = 22050;
    std::vector<std::int16_t> samples;

    /// Length in seconds.
    double duration() const {
        return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0;
    }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
