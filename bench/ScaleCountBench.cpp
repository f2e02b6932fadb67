// The `scale-count` scenario: the scale scenario's scenes under valgrind --tool=callgrind, one
// fresh process per scene, counting the instructions of kCountedScaleSteps steps after the
// warm-up. Instruction counts do not wander with the machine's load as times do, so the
// engine's cost over the Box2D twin's is held to the same goal here as in the timed figures.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "bench/ChildProcess.h"
#include "bench/ChildRuns.h"
#include "bench/Figure.h"
#include "bench/ScaleScene.h"

namespace bench {

namespace {
constexpr const char* kCountedFunction = "--toggle-collect=*countScaleSteps*";

// The collected total of a callgrind output file: its "totals:" line.
std::optional<double> totalInstructions(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("totals:", 0) == 0)
            return std::stod(line.substr(7));
    }
    return std::nullopt;
}

std::optional<double> countSteps(const std::string& folder, const std::string& side,
                                 const std::string& load, int count) {
    const std::string out = fmt::format("{}/{}-{}-{}.out", folder, side, load, count);
    const ChildResult run = runChild(
        {"/usr/bin/valgrind", "--tool=callgrind", "--callgrind-out-file=" + out, kCountedFunction,
         selfPath(), fmt::format("{}{},{},{}", kScaleStepsFlag, side, load, count)});
    if (run.exitCode != 0)
        return std::nullopt;
    return totalInstructions(out);
}

void scaleCount(benchmark::State& state) {
    state.counters[kRecordsOwnFigures] = 1;
    const std::string folder = freshTempFolder();
    for (auto _ : state) {
        for (const char* load : {"board", "crowd"}) {
            const std::string prefix = std::string(load) == "crowd" ? "crowd-" : "";
            for (int n : {50, 100, 200, 400}) {
                const auto engine = countSteps(folder, "engine", load, n);
                const auto box2d = countSteps(folder, "box2d", load, n);
                if (!engine || !box2d || *box2d <= 0) {
                    state.SkipWithError("callgrind gave no counts (is valgrind installed?)");
                    std::filesystem::remove_all(folder);
                    return;
                }
                record({fmt::format("scale-count/{}engine/{}", prefix, n),
                        *engine / kCountedScaleSteps, "instructions per frame", std::nullopt,
                        "callgrind, one engine frame"});
                record({fmt::format("scale-count/{}box2d/{}", prefix, n),
                        *box2d / kCountedScaleSteps, "instructions per frame", std::nullopt,
                        "callgrind, one step of the Box2D twin"});
                record({fmt::format("scale-count/{}engine_over_box2d/{}", prefix, n),
                        *engine / *box2d, "ratio", Goal::atMost(kEngineOverBox2DGoal),
                        fmt::format("instructions over {} steps", kCountedScaleSteps)});
            }
        }
    }
    std::filesystem::remove_all(folder);
}
}  // namespace

BENCHMARK(scaleCount)->Name("scale-count")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace bench
