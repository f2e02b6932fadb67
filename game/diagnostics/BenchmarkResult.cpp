#include "game/diagnostics/BenchmarkResult.h"
#include "game/ui/Terms.h"

#include <cmath>

#include <fmt/format.h>

namespace Halvo {
namespace {

std::string zoneLines(const FpsZoneCounts& zones, int imageCount) {
    std::string out;
    for (const auto& [name, count] : zones) {
        const int share = imageCount > 0 ? count * 100 / imageCount : 0;
        out += "\n" +
               Terms::Format("benchmark/Zone", {name, Terms::Percent(share), Terms::Number(count)});
    }
    return out;
}

std::string timesLine(const FrameTimeStats& t) {
    if (t.frames == 0)
        return "";
    return "\n" + Terms::Format("benchmark/Times",
                                {Terms::Number(t.medianMs, 1), Terms::Number(t.p95Ms, 1),
                                 Terms::Number(t.p99Ms, 1), Terms::Number(t.maxMs, 1)});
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
    r.text = Terms::Format("benchmark/Result", {Terms::Number(r.fps), Terms::Number(frames),
                                                Terms::Number(seconds, 1)});
    if (FPSDisplay::isActive) {
        r.zones = FPSDisplay::fpsZone;
        r.imageCount = FPSDisplay::ImageCount;
        r.text += zoneLines(*r.zones, r.imageCount);
    }
    r.times = FrameTimeStats::Of(FrameTimes::samples);
    r.text += timesLine(r.times);
    return r;
}

}  // namespace Halvo
