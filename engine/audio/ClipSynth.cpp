/*
 * Builds sound effects and music loops by arithmetic, as mono float samples, from a table of named
 * recipes. A recipe layers sweeps, noise bursts and decaying notes, with mixIn() summing them at
 * their start times. toClip() then turns the floats into 16-bit samples. make() runs one recipe on
 * request, while addAll() runs the whole table and hands the results to a library.
 */
#include "engine/audio/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "engine/core/Math.h"

namespace engine {
namespace {

using Samples = std::vector<float>;
constexpr float kRate = static_cast<float>(ClipSynth::kSampleRate);

// Adds `src` into `dst` starting at `atSeconds`, growing `dst` as needed.
void mixIn(Samples& dst, const Samples& src, float atSeconds) {
    // Negative times count as 0, and the fraction of a sample is dropped: 0.11 s starts at sample
    // 2425. Overlapping sounds are summed without a limit here; toClip() clamps later.
    auto start = static_cast<std::size_t>(std::max(0.0f, atSeconds) * kRate);
    if (dst.size() < start + src.size())
        dst.resize(start + src.size(), 0);
    for (std::size_t i = 0; i < src.size(); ++i)
        dst[start + i] += src[i];
}

// A pitch glide from `from` to `to` Hz, for the pop and the hurt.
Samples sweep(float from, float to, float seconds, float volume, float decay) {
    auto n = static_cast<std::size_t>(seconds * kRate);
    Samples out(n);
    float phase = 0;
    for (std::size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / kRate;
        float hz = lerp(from, to, t / seconds);
        // The phase is summed step by step because the frequency changes with every sample.
        // Computing sin(2 * pi * hz * t) from the current hz would bend the glide away from its
        // intended end pitch.
        phase += 2 * kPi * hz / kRate;
        // The level rises from 0 over 1/400 s (2.5 ms), which avoids a click at the start, while
        // the exponential fades it.
        float env = std::min(1.0f, t * 400) * std::exp(-decay * t);
        out[i] = volume * env * std::sin(phase);
    }
    return out;
}

// Deterministic noise burst (a small linear congruential source), for the beat's click.
Samples noise(float seconds, float volume, float decay) {
    auto n = static_cast<std::size_t>(seconds * kRate);
    Samples out(n);
    std::uint32_t state = 12345;
    for (std::size_t i = 0; i < n; ++i) {
        // Unsigned overflow wraps modulo 2^32, which the generator relies on; the fixed seed
        // repeats the same noise in every call.
        state = state * 1664525u + 1013904223u;
        // The shift keeps the upper 24 bits, 0 to 16777215. Dividing by 2^23 and subtracting 1
        // maps them to -1 up to just under 1.
        float r = static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
        float t = static_cast<float>(i) / kRate;
        out[i] = volume * r * std::exp(-decay * t);
    }
    return out;
}

float midi(int note) {
    // Note 69 is 440 Hz and 12 steps double the frequency, so 81 gives 880 Hz and 57 gives 220 Hz.
    return 440.0f * std::pow(2.0f, static_cast<float>(note - 69) / 12.0f);
}

// Notes in a row, `step` seconds apart, each ringing `length` seconds.
Samples arpeggio(std::initializer_list<int> notes, float step, float length, float volume) {
    Samples out;
    float at = 0;
    for (int n : notes) {
        // Notes overlap when `length` exceeds `step`. For "win", four notes start at 0, 0.11, 0.22
        // and 0.33 s and ring 0.5 s each, so the clip lasts about 0.83 s.
        mixIn(out, ClipSynth::note(midi(n), length, volume), at);
        at += step;
    }
    return out;
}

// A loop of `bars` four-beat bars at `bpm`: bass on every beat, a chord tone pattern above.
// The length is exactly the bars, so it loops without a seam.
Samples musicLoop(const std::vector<int>& roots, const std::vector<int>& melody, float bpm,
                  float volume) {
    float beat = 60.0f / bpm;
    // One root makes one bar: four roots at 120 bpm give 0.5 s beats and 4 * 4 * 0.5 = 8 s.
    float total = beat * 4 * static_cast<float>(roots.size());
    Samples out(static_cast<std::size_t>(total * kRate), 0);
    for (std::size_t bar = 0; bar < roots.size(); ++bar) {
        for (int b = 0; b < 4; ++b) {
            float at = (static_cast<float>(bar) * 4 + static_cast<float>(b)) * beat;
            // The bass sounds an octave below the root and stops a tenth of a beat before the next
            // one.
            mixIn(out, ClipSynth::note(midi(roots[bar] - 12), beat * 0.9f, volume * 0.8f, 5), at);
            // The melody index runs on across bars and wraps at its own length, so eight tones
            // span two bars and four repeat in each. In "music_play", bar 1 beat 1 takes index 5,
            // tone 10, and plays note 52 + 10 = 62 half a beat later.
            int tone = melody[(bar * 4 + static_cast<std::size_t>(b)) % melody.size()];
            mixIn(out, ClipSynth::note(midi(roots[bar] + tone), beat * 0.5f, volume * 0.5f, 9),
                  at + beat * 0.5f);
        }
    }
    out.resize(static_cast<std::size_t>(total * kRate));  // tails past the end are cut
    return out;
}

// The table is built on the first call and kept, but its samples are not: each recipe synthesizes
// them anew when called.
const std::map<std::string, std::function<Samples()>>& recipes() {
    static const std::map<std::string, std::function<Samples()>> r = {
        {"pop", [] { return sweep(520, 1400, 0.09f, 0.6f, 30); }},
        {"beat",
         [] {
             // The falling sweep is the body of the beat; 20 ms of fast-fading noise over its
             // start gives the click.
             Samples s = sweep(150, 50, 0.18f, 0.8f, 18);
             mixIn(s, noise(0.02f, 0.15f, 200), 0);
             return s;
         }},
        {"tick", [] { return ClipSynth::note(1760, 0.04f, 0.35f, 80); }},
        {"hurt", [] { return sweep(320, 90, 0.35f, 0.6f, 6); }},
        {"win",
         [] {
             return arpeggio({72, 76, 79, 84}, 0.11f, 0.5f, 0.35f);
         }},
        {"lose",
         [] {
             return arpeggio({67, 63, 60, 55}, 0.18f, 0.6f, 0.35f);
         }},
        {"levelup",
         [] {
             return arpeggio({67, 71, 74, 79, 83}, 0.07f, 0.4f, 0.3f);
         }},
        {"chain",
         [] {
             return arpeggio({72, 79, 84}, 0.05f, 0.35f, 0.3f);
         }},
        {"ui_confirm",
         [] {
             return arpeggio({76, 83}, 0.06f, 0.15f, 0.3f);
         }},
        {"ui_cancel",
         [] {
             return arpeggio({76, 69}, 0.06f, 0.15f, 0.3f);
         }},
        {"ui_error", [] { return sweep(220, 180, 0.2f, 0.4f, 8); }},
        {"ui_select", [] { return ClipSynth::note(midi(81), 0.08f, 0.3f, 30); }},
        {"ui_open", [] { return sweep(400, 800, 0.12f, 0.3f, 14); }},
        {"ui_close", [] { return sweep(800, 400, 0.12f, 0.3f, 14); }},
        {"ui_back",
         [] {
             return arpeggio({79, 74}, 0.05f, 0.12f, 0.25f);
         }},
        {"music_menu",
         [] {
             return musicLoop({57, 53, 60, 55}, {0, 7, 12, 7}, 84, 0.22f);
         }},
        {"music_play",
         [] {
             return musicLoop({52, 52, 48, 50}, {0, 12, 7, 15, 0, 10, 7, 12}, 120, 0.2f);
         }},
        {"music_gameover",
         [] {
             return musicLoop({55, 51}, {0, 3, 7, 3}, 70, 0.22f);
         }},
    };
    return r;
}

}  // namespace

Samples ClipSynth::note(float hz, float seconds, float volume, float decay) {
    auto n = static_cast<std::size_t>(std::max(0.0f, seconds) * kRate);
    Samples out(n);
    for (std::size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / kRate;
        // The attack lasts 1/200 s (5 ms), then only the decay shapes the level until the tail.
        float env = std::min(1.0f, t * 200) * std::exp(-decay * t);
        // Fade the last few milliseconds so a cut note does not click.
        float tail = std::min(1.0f, static_cast<float>(n - i) / (0.005f * kRate));
        float w = 2 * kPi * hz * t;
        // The weights 0.8 and 0.2 add up to 1, so a single note never exceeds `volume`.
        out[i] = volume * env * tail * (0.8f * std::sin(w) + 0.2f * std::sin(2 * w));
    }
    return out;
}

AudioClip ClipSynth::toClip(const std::string& name, const Samples& samples) {
    AudioClip clip;
    clip.name = name;
    clip.sampleRate = kSampleRate;
    clip.samples.reserve(samples.size());
    for (float s : samples) {
        // Summed notes can pass 1, and converting them unclamped could overflow 16 bits. Scaling
        // by 32767 keeps both ends symmetric, so -1 becomes -32767.
        float c = std::clamp(s, -1.0f, 1.0f);
        clip.samples.push_back(static_cast<std::int16_t>(std::lround(c * 32767.0f)));
    }
    return clip;
}

AudioClip ClipSynth::make(const std::string& name) {
    auto it = recipes().find(name);
    // The empty clip keeps the requested name, but ClipLibrary::add() refuses it for lack of
    // samples.
    if (it == recipes().end())
        return AudioClip{name, kSampleRate, {}};
    return toClip(name, it->second());
}

void ClipSynth::addAll(ClipLibrary& library) {
    for (const auto& [name, recipe] : recipes())
        library.add(toClip(name, recipe()));
}

}  // namespace engine
