#include "game/diagnostics/FrameTimes.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/scene/Engine.h"
#include "game/diagnostics/FPSDisplay.h"
#include "game/shell/GameManager.h"

namespace Halvo {
namespace {

// Nearest-rank percentile of sorted values: the smallest value with at least `percent` of
// the values at or below it.
double percentile(const std::vector<float>& sorted, double percent) {
    // The list must not be empty. For 10 values and 95 percent, 9.5 rounds up to rank 10, which is
    // index 9; the lower clamp keeps rank 0 from giving an index below the start.
    const auto n = static_cast<double>(sorted.size());
    auto rank = static_cast<std::size_t>(std::ceil(percent / 100.0 * n));
    rank = std::clamp<std::size_t>(rank, 1, sorted.size());
    return sorted[rank - 1];
}

double median(const std::vector<float>& sorted) {
    const std::size_t n = sorted.size();
    if (n % 2 == 1)
        return sorted[n / 2];
    return (static_cast<double>(sorted[n / 2 - 1]) + sorted[n / 2]) / 2;
}

}  // namespace

FrameTimeStats FrameTimeStats::Of(std::vector<float> frameSeconds) {
    FrameTimeStats s;
    if (frameSeconds.empty())
        return s;
    // The median, the percentiles and the maximum taken from the back all need ascending order.
    std::sort(frameSeconds.begin(), frameSeconds.end());
    s.frames = static_cast<int>(frameSeconds.size());
    const double total = std::accumulate(frameSeconds.begin(), frameSeconds.end(), 0.0);
    s.meanMs = total * 1000 / s.frames;
    s.medianMs = median(frameSeconds) * 1000;
    s.p95Ms = percentile(frameSeconds, 95) * 1000;
    s.p99Ms = percentile(frameSeconds, 99) * 1000;
    s.maxMs = static_cast<double>(frameSeconds.back()) * 1000;
    for (float f : frameSeconds) {
        const double ms = static_cast<double>(f) * 1000;
        s.over16_7ms += ms > 16.7 ? 1 : 0;
        s.over33_3ms += ms > 33.3 ? 1 : 0;
    }
    return s;
}

void FrameTimes::ShowFrameRate(bool on) {
    FPSDisplay::SetActive(on);
}

void FrameTimes::RestartCounting() {
    FPSDisplay::ResetCount();
    Reset();
}

void FrameTimes::awake() {
    engine().setService<IFrameCounters>(this);
}

void FrameTimes::onDestroy() {
    if (engine().service<IFrameCounters>() == this)
        engine().setService<IFrameCounters>(nullptr);
}

void FrameTimes::update() {
    const auto now = std::chrono::steady_clock::now();
    const GameManager* root = GameManager::instance;
    if (last_ && root && root->BenchmarkMode())
        samples.push_back(std::chrono::duration<float>(now - *last_).count());
    // Updated outside the benchmark too, so its first sample spans one frame and not the whole
    // time since the last benchmark.
    last_ = now;
}

}  // namespace Halvo
