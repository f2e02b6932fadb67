// The `startup` scenario: the real game binary started again and again, headless and in a
// window, with HALVO_REPORT_FIRST_FRAME=1. The figure is the time from just before the spawn
// to the moment its "first frame" line arrives (so it includes exec and the loading of the
// shared libraries); the game's own count, from its load to that frame, is kept beside it.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/ChildProcess.h"
#include "bench/Figure.h"
#include "bench/Samples.h"

namespace bench {

namespace {
constexpr int kRuns = 9;
constexpr const char* kMark = "first frame after";

// The game's own count from its line "halvo: first frame after N ms".
double ownCount(const std::string& err) {
    const auto at = err.find(kMark);
    return at == std::string::npos ? 0 : std::atof(err.c_str() + at + std::string(kMark).size());
}

void measure(benchmark::State& state, const std::string& where, std::vector<std::string> args,
             double goalMs) {
    state.counters[kRecordsOwnFigures] = 1;
    const std::string data = freshTempFolder();
    std::vector<std::string> argv = {HALVO_GAME_BINARY, "--data-dir", data};
    argv.insert(argv.end(), args.begin(), args.end());
    const std::vector<std::string> env = {"HALVO_REPORT_FIRST_FRAME=1", "ALSOFT_DRIVERS=null"};
    std::vector<double> outside, inside;
    std::string failure;
    for (auto _ : state) {
        runChild(argv, env, kMark);  // a first run fills the file cache; not counted
        for (int i = 0; i < kRuns; ++i) {
            const ChildResult r = runChild(argv, env, kMark);
            if (r.exitCode != 0 || !r.markMs) {
                failure = fmt::format("exit {}: {}", r.exitCode, r.err.substr(0, 200));
                break;
            }
            outside.push_back(*r.markMs);
            inside.push_back(ownCount(r.err));
        }
    }
    std::filesystem::remove_all(data);
    if (!failure.empty()) {
        state.SkipWithError(failure.c_str());
        fmt::print(stderr, "startup/{}: {}\n", where, failure);
        return;
    }
    record({fmt::format("startup/{}_median", where), Samples(outside).median(), "ms",
            Goal::atMost(goalMs),
            fmt::format("spawn to first frame, median of {} runs of the halvo binary", kRuns)});
    record({fmt::format("startup/{}_in_game_median", where), Samples(inside).median(), "ms",
            std::nullopt, "the game's own count, from its load to the first frame"});
}

void headless(benchmark::State& state) {
    measure(state, "headless", {"--headless", "--mode", "BasicStage", "--frames", "1"}, 100);
}

void window(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no DISPLAY: run the harness under xvfb-run");
        fmt::print(stderr, "startup/window: skipped, no DISPLAY\n");
        return;
    }
    measure(state, "window", {"--mode", "BasicStage", "--seconds", "0.1"}, 400);
}
}  // namespace

BENCHMARK(headless)->Name("startup/headless")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(window)->Name("startup/window")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace bench
