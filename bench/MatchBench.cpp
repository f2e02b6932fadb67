// The `match` scenario: the Benchmark mode's match (its own parameters, the dock turned at
// 60 degrees per second by the mode itself), fixed seed, 1800 frames of 1/60 s, headless.
// Every frame's CPU time is measured around the engine's tick.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <vector>

#include "bench/Figure.h"
#include "bench/MatchSession.h"
#include "bench/Samples.h"

namespace bench {

namespace {
constexpr int kFrames = 1800;
constexpr int kRuns = 3;  // the same deterministic match, pooled against scheduling noise
constexpr double kFrameBudgetMs = 1.0;

void match(benchmark::State& state) {
    std::vector<double> frames;
    long spawned = 0;
    for (auto _ : state) {
        for (int run = 0; run < kRuns; ++run) {
            MatchSession session("Benchmark", kMatchSeed, false);
            for (int f = 0; f < kFrames; ++f) {
                const double start = threadCpuMilliseconds();
                session.frame();
                frames.push_back(threadCpuMilliseconds() - start);
            }
        }
        // Counting goes through the match's trace, which the timed runs leave off.
        MatchSession counted("Benchmark", kMatchSeed, false);
        counted.countSpawns();
        for (int f = 0; f < kFrames; ++f)
            counted.frame();
        spawned = counted.spawned();
    }
    const Samples s(frames);
    const std::string how =
        fmt::format("Benchmark mode, seed {}, {} runs of {} frames, thread CPU per tick",
                    kMatchSeed, kRuns, kFrames);
    record({"match/frame_cpu_mean", s.mean(), "ms", std::nullopt, how});
    record({"match/frame_cpu_median", s.median(), "ms", std::nullopt, ""});
    record({"match/frame_cpu_p95", s.percentile(95), "ms", std::nullopt, ""});
    record({"match/frame_cpu_p99", s.percentile(99), "ms", Goal::atMost(kFrameBudgetMs), ""});
    record({"match/frame_cpu_max", s.max(), "ms", std::nullopt, ""});
    record({"match/frames_over_1ms", static_cast<double>(s.countAbove(kFrameBudgetMs)), "frames",
            std::nullopt, fmt::format("of {}", s.size())});
    record({"match/elements_spawned", static_cast<double>(spawned), "elements", std::nullopt,
            "one match: the starting board and every attacker"});
    state.counters[kRecordsOwnFigures] = 1;
}
}  // namespace

BENCHMARK(match)->Name("match")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace bench
