#pragma once

#include <optional>
#include <string>

#include "game/diagnostics/FPSDisplay.h"
#include "game/diagnostics/FrameTimes.h"

namespace Halvo {

/// What the benchmark match measured, as its report shows it and the front-ends write it out.
struct BenchmarkResult {
    int frames = 0;     ///< frames rendered during the match
    float seconds = 0;  ///< game-time seconds of the match
    int fps = 0;        ///< frames ÷ seconds, rounded half to even (0 for no time)
    /// The frame-rate display's counts, when it was shown during the run.
    std::optional<FpsZoneCounts> zones;
    int imageCount = 0;  ///< the display's ImageCount (with zones only)
    FrameTimeStats times;
    /// The text on screen: the result line, the zone shares and the frame times in short.
    std::string text;

    /// Measures from the counts of the frame-rate display and the recorded frame times.
    static BenchmarkResult Make(int frames, float seconds);
    /// The last benchmark of the run, or none (main thread only).
    static std::optional<BenchmarkResult>& Last();
};

}  // namespace Halvo
