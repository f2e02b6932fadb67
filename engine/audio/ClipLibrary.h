#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

/// The named clips of the run ("pop", "beat", "MusicPlaying", ...).
class ClipLibrary {
public:
    /// Adds or replaces a clip under its own name; a clip with no name or no samples is refused.
    bool add(AudioClip clip);
    /// The clip, or null when there is none of that name.
    AudioClipPtr find(std::string_view name) const;
    std::vector<std::string> names() const;
    std::size_t size() const { return clips_.size(); }

private:
    std::map<std::string, AudioClipPtr, std::less<>> clips_;
};

}  // namespace engine
