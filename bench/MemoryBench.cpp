// The `memory` scenario: ten minutes of game time, headless and unpaced, in a fresh process
// of this harness that plays the benchmark match again and again (a new match as soon as one
// ends). It reports its resident memory after every game minute and its peak; the figures are
// the peak and the growth from minute 1 to minute 10. A second fresh process plays matches of
// the first Basic stage with the runner's built-in player, back to back for as long, for its
// peak and growth under a player's touches.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "bench/ChildProcess.h"
#include "bench/ChildRuns.h"
#include "bench/Figure.h"

namespace bench {

namespace {
constexpr int kSeconds = 600;
constexpr double kMb = 1024.0;
constexpr double kPeakGoalMb = 64;
// Allocator and page-cache jitter; a leak of one element per spawn over ten minutes is more.
constexpr double kGrowthNoiseMb = 1;

struct MemoryRun {
    std::map<long, long> minuteKb;
    std::map<long, long> heapKb;  // the allocator's live bytes, free of page-level noise
    long peakKb = 0;
    long matches = 0;
};

MemoryRun parse(const std::string& out) {
    MemoryRun run;
    std::istringstream lines(out);
    std::string word;
    while (lines >> word) {
        if (word == "minute") {
            long minute = 0, kb = 0, heap = 0;
            lines >> minute >> word >> kb >> word >> heap;
            run.minuteKb[minute] = kb;
            run.heapKb[minute] = heap;
        } else if (word == "peak_kb") {
            lines >> run.peakKb;
        } else if (word == "matches") {
            lines >> run.matches;
        }
    }
    return run;
}

bool finished(const ChildResult& child, const MemoryRun& run) {
    return child.exitCode == 0 && run.minuteKb.count(1) && run.minuteKb.count(10);
}

void memory(benchmark::State& state) {
    state.counters[kRecordsOwnFigures] = 1;
    ChildResult child, played;
    for (auto _ : state) {
        child = runChild({selfPath(), fmt::format("{}{}", kMemoryRunFlag, kSeconds)});
        played = runChild({selfPath(), fmt::format("{}{}", kAutoplayRunFlag, kSeconds)});
    }
    const MemoryRun run = parse(child.out);
    const MemoryRun autoplay = parse(played.out);
    if (!finished(child, run) || !finished(played, autoplay)) {
        state.SkipWithError("a memory run did not finish");
        fmt::print(stderr, "memory: {}{}\n", child.err.substr(0, 300), played.err.substr(0, 300));
        return;
    }
    record({"memory/peak", run.peakKb / kMb, "MB", Goal::below(kPeakGoalMb),
            fmt::format("VmHWM, {} game minutes of the benchmark match looping ({} matches), "
                        "{:.1f} s wall",
                        kSeconds / 60, run.matches, child.wallMs / 1e3)});
    record({"memory/growth_minute_1_to_10", (run.minuteKb.at(10) - run.minuteKb.at(1)) / kMb, "MB",
            Goal::atMost(kGrowthNoiseMb),
            fmt::format("resident at minute 1 {:.1f} MB, at minute 10 {:.1f} MB",
                        run.minuteKb.at(1) / kMb, run.minuteKb.at(10) / kMb)});
    record({"memory/heap_growth_minute_1_to_10", (run.heapKb.at(10) - run.heapKb.at(1)) / kMb, "MB",
            std::nullopt,
            fmt::format("live heap (mallinfo2) at minute 1 {:.2f} MB, at minute 10 {:.2f} MB",
                        run.heapKb.at(1) / kMb, run.heapKb.at(10) / kMb)});
    record({"memory/autoplay_peak", autoplay.peakKb / kMb, "MB", Goal::below(kPeakGoalMb),
            fmt::format("VmHWM, {} game minutes of BasicSA matches played by the built-in "
                        "player back to back ({} matches), {:.1f} s wall",
                        kSeconds / 60, autoplay.matches, played.wallMs / 1e3)});
    record({"memory/autoplay_growth_minute_1_to_10",
            (autoplay.minuteKb.at(10) - autoplay.minuteKb.at(1)) / kMb, "MB",
            Goal::atMost(kGrowthNoiseMb),
            fmt::format("resident at minute 1 {:.1f} MB, at minute 10 {:.1f} MB",
                        autoplay.minuteKb.at(1) / kMb, autoplay.minuteKb.at(10) / kMb)});
}
}  // namespace

BENCHMARK(memory)->Name("memory")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace bench
