/*
 * Turns a benchmark's frame count, duration and recorded frame times into figures and a report
 * text. Make starts the text with the rate, then appends the zone shares if the frame-rate display
 * is active and the frame-time line if there are samples.
 */
#include "game/diagnostics/BenchmarkResult.h"

#include <cmath>

#include <fmt/format.h>

namespace Halvo {
namespace {

std::string zoneLines(const FpsZoneCounts& zones, int imageCount) {
    std::string out;
    for (const auto& [name, count] : zones) {
        // Whole-number division cuts the share: 1 of 3 images gives 33%, so the shares can sum to
        // less than 100.
        const int share = imageCount > 0 ? count * 100 / imageCount : 0;
        out += fmt::format("\n{} -> {}% ({} imgs)", name, share, count);
    }
    return out;
}

std::string timesLine(const FrameTimeStats& t) {
    if (t.frames == 0)
        return "";
    return fmt::format("\nms: median {:.1f}, p95 {:.1f}, p99 {:.1f}, max {:.1f}", t.medianMs,
                       t.p95Ms, t.p99Ms, t.maxMs);
}

}  // namespace

std::optional<BenchmarkResult>& BenchmarkResult::Last() {
    static std::optional<BenchmarkResult> last;
    return last;
}

BenchmarkResult BenchmarkResult::Make(int frames, float seconds) {
    BenchmarkResult r;
    r.frames = frames;
    r.seconds = seconds;
    // The default rounding mode of the floating point unit sends halves to the even neighbour.
    r.fps = seconds > 0 ? static_cast<int>(std::nearbyint(frames / seconds)) : 0;
    r.text = fmt::format("Result: {} fps \n({} images in {:.1f} s. ).", r.fps, frames, seconds);
    if (FPSDisplay::isActive) {
        // A copy, so a later ResetCount leaves this result alone.
        r.zones = FPSDisplay::fpsZone;
        r.imageCount = FPSDisplay::ImageCount;
        r.text += zoneLines(*r.zones, r.imageCount);
    }
    r.times = FrameTimeStats::Of(FrameTimes::samples);
    r.text += timesLine(r.times);
    return r;
}

}  // namespace Halvo
