/*
 * Keeps immutable, shared clips in a map by name, so a holder's clip outlives its replacement in
 * the library.
 */
#include "engine/audio/ClipLibrary.h"

#include "engine/core/Log.h"

namespace engine {

bool ClipLibrary::add(AudioClip clip) {
    if (clip.name.empty() || clip.samples.empty() || clip.sampleRate <= 0) {
        Log::error("ClipLibrary: refused clip '{}' (no name, samples or rate)", clip.name);
        return false;
    }
    // The key is copied first because moving the clip into the shared object may empty its name
    // before the map reads it.
    std::string key = clip.name;
    clips_.insert_or_assign(std::move(key), std::make_shared<const AudioClip>(std::move(clip)));
    return true;
}

AudioClipPtr ClipLibrary::find(std::string_view name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

std::vector<std::string> ClipLibrary::names() const {
    std::vector<std::string> out;
    for (const auto& [n, c] : clips_)
        out.push_back(n);
    return out;
}

}  // namespace engine
