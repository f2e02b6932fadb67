#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "game/services/FrameCounters.h"

namespace Halvo {

/// The distribution of a run's frame times, in milliseconds.
struct FrameTimeStats {
    int frames = 0;
    double meanMs = 0;
    double medianMs = 0;
    double p95Ms = 0;  ///< 95th percentile (nearest rank)
    double p99Ms = 0;  ///< 99th percentile (nearest rank)
    double maxMs = 0;
    int over16_7ms = 0;  ///< frames longer than 16.7 ms (below 60 frames a second)
    int over33_3ms = 0;  ///< frames longer than 33.3 ms (below 30 frames a second)

    /// The figures of `frameSeconds` (one entry per frame, in seconds); all 0 when empty.
    static FrameTimeStats Of(std::vector<float> frameSeconds);
};

/// Keeps the wall-clock time between consecutive frames while the benchmark mode runs: what
/// a frame really took on this machine, even when the game ticks a fixed delta. On the root
/// object, so it sees every frame of every scene. Class-wide samples, main thread only. It
/// serves the root as its frame counters.
class FrameTimes : public engine::Component, public IFrameCounters {
public:
    /// Frame times in seconds since the last Reset.
    static inline std::vector<float> samples;
    /// Forgets the samples (the benchmark's start).
    static void Reset() { samples.clear(); }

    void ShowFrameRate(bool on) override;
    void RestartCounting() override;

    void awake() override;
    void onDestroy() override;
    void update() override;

private:
    std::optional<std::chrono::steady_clock::time_point> last_;
};

}  // namespace Halvo
