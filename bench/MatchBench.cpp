// The `match` scenario: the Benchmark mode's match (its own parameters, the dock turned at
// 60 degrees per second by the mode itself), fixed seed, frames of 1/60 s, headless, from its
// first frame through the frame that ends it and the change to the next scene, and the first
// frames of that scene. Every frame's CPU time is measured around the engine's tick.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <vector>

#include "bench/Figure.h"
#include "bench/MatchSession.h"
#include "bench/Samples.h"

namespace bench {

namespace {
// The match lasts about half a minute; one that has not ended after this long never will.
constexpr int kMostFrames = 4 * 60 * 60;
constexpr int kFramesAfterMatch = 60;  // of the scene that follows it
constexpr int kRuns = 3;  // the same deterministic match, pooled against scheduling noise
constexpr double kFrameBudgetMs = 1.0;
// The frame that ends the match builds the next scene: it may take two frames' budget.
constexpr double kWorstFrameMs = 2.0;

struct MatchRun {
    std::vector<double> frames;  // ms, one per tick
    int endingFrame = -1;        // the index of the tick after which the match was over
};

// Ticks `session` until the match is over and kFramesAfterMatch frames more, measuring each
// tick unless `measure` is false; false when the match did not end.
bool playThrough(MatchSession& session, bool measure, MatchRun& run) {
    for (int f = 0; f < kMostFrames; ++f) {
        const double start = measure ? threadCpuMilliseconds() : 0;
        session.frame();
        if (measure)
            run.frames.push_back(threadCpuMilliseconds() - start);
        if (run.endingFrame < 0 && !session.inMatch())
            run.endingFrame = f;
        if (run.endingFrame >= 0 && f >= run.endingFrame + kFramesAfterMatch)
            return true;
    }
    return false;
}

void match(benchmark::State& state) {
    state.counters[kRecordsOwnFigures] = 1;
    std::vector<double> frames;
    std::vector<double> endings;
    int matchFrames = 0;
    long spawned = 0;
    for (auto _ : state) {
        for (int r = 0; r < kRuns; ++r) {
            MatchSession session("Benchmark", kMatchSeed, false);
            MatchRun run;
            if (!playThrough(session, true, run)) {
                state.SkipWithError("the benchmark match did not end");
                return;
            }
            frames.insert(frames.end(), run.frames.begin(), run.frames.end());
            endings.push_back(run.frames[static_cast<std::size_t>(run.endingFrame)]);
            matchFrames = run.endingFrame + 1;
        }
        // Counting goes through the match's trace, which the timed runs leave off.
        MatchSession counted("Benchmark", kMatchSeed, false);
        counted.countSpawns();
        MatchRun run;
        playThrough(counted, false, run);
        spawned = counted.spawned();
    }
    const Samples s(frames);
    const std::string how = fmt::format(
        "Benchmark mode, seed {}, {} runs of {} match frames and {} of the next scene, "
        "thread CPU per tick",
        kMatchSeed, kRuns, matchFrames, kFramesAfterMatch);
    record({"match/frame_cpu_mean", s.mean(), "ms", std::nullopt, how});
    record({"match/frame_cpu_median", s.median(), "ms", std::nullopt, ""});
    record({"match/frame_cpu_p95", s.percentile(95), "ms", std::nullopt, ""});
    record({"match/frame_cpu_p99", s.percentile(99), "ms", Goal::atMost(kFrameBudgetMs), ""});
    record({"match/frame_cpu_max", s.max(), "ms", Goal::atMost(kWorstFrameMs),
            "the worst frame, the match's end and the scene change included"});
    record({"match/ending_frame_cpu", Samples(endings).max(), "ms", std::nullopt,
            "the frame that ends the match and loads the next scene, worst of the runs"});
    record({"match/frames_over_1ms", static_cast<double>(s.countAbove(kFrameBudgetMs)), "frames",
            std::nullopt, fmt::format("of {}", s.size())});
    record({"match/elements_spawned", static_cast<double>(spawned), "elements", std::nullopt,
            "one match: the starting board and every attacker"});
}
}  // namespace

BENCHMARK(match)->Name("match")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace bench
