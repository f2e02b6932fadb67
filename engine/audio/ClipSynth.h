#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipLibrary.h"

namespace engine {

/// Makes the game's sounds in code at start-up, so no sound files are needed. Clip names:
/// "pop", "beat", "tick", "hurt", "win", "lose", "levelup", "chain", "ui_confirm", "ui_cancel",
/// "ui_error", "ui_select", "ui_open", "ui_close", "ui_back", and the music loops
/// "music_menu", "music_play", "music_gameover". Every clip is deterministic (same samples on
/// every run) and never clips: samples stay inside the 16-bit range.
class ClipSynth {
public:
    static constexpr int kSampleRate = 22050;

    /// Adds every clip above to `library`.
    static void addAll(ClipLibrary& library);

    /// One clip by name; an unknown name gives an empty clip.
    static AudioClip make(const std::string& name);

    /// A single note: a sine at `hz` with a little octave shimmer, a short attack and an
    /// exponential decay, `seconds` long at `volume` (0..1).
    static std::vector<float> note(float hz, float seconds, float volume, float decay = 6);
    /// Converts floats in -1..1 to 16-bit samples (clamped).
    static AudioClip toClip(const std::string& name, const std::vector<float>& samples);
};

}  // namespace engine
