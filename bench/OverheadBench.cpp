// The `overhead` scenario: the benchmark match run under callgrind, counting instructions
// only inside the engine's frame (Engine::tick). The whole frame's inclusive count is set
// against that of b2World::Step, Box2D's own work on the same bodies in the same frames.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <filesystem>
#include <optional>
#include <sstream>

#include "bench/ChildProcess.h"
#include "bench/ChildRuns.h"
#include "bench/Figure.h"

namespace bench {

namespace {
constexpr long kFrames = 1800;
constexpr const char* kFrameFunction = "engine::Engine::tick(float)";
constexpr const char* kStepFunction = "b2World::Step(";
// Box2D's other work in the frame: moving the docked bodies with the turning board, and the
// trigger areas' overlap queries (which include the engine's own per-shape callback).
constexpr const char* kTeleportFunction = "b2Body::SetTransform(";
constexpr const char* kQueryFunction = "b2World::QueryAABB(";

// The inclusive count on the annotation line naming `function`: "1,234 (99.0%)  file:name".
std::optional<double> inclusiveCount(const std::string& annotation, const std::string& function) {
    std::istringstream lines(annotation);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.find(function) == std::string::npos)
            continue;
        std::string digits;
        for (char c : line) {
            if (c >= '0' && c <= '9')
                digits += c;
            else if (c != ',' && c != ' ')
                break;
        }
        if (!digits.empty())
            return std::stod(digits);
    }
    return std::nullopt;
}

void overhead(benchmark::State& state) {
    state.counters[kRecordsOwnFigures] = 1;
    const std::string folder = freshTempFolder();
    const std::string out = folder + "/callgrind.out";
    ChildResult run, annotation;
    for (auto _ : state) {
        run = runChild({"/usr/bin/valgrind", "--tool=callgrind", "--callgrind-out-file=" + out,
                        std::string("--toggle-collect=") + kFrameFunction, selfPath(),
                        fmt::format("{}{}", kPlayMatchFlag, kFrames)});
        if (run.exitCode == 0)
            annotation = runChild(
                {"/usr/bin/callgrind_annotate", "--inclusive=yes", "--threshold=100", out});
    }
    std::filesystem::remove_all(folder);
    const auto frame = inclusiveCount(annotation.out, kFrameFunction);
    const auto step = inclusiveCount(annotation.out, kStepFunction);
    if (run.exitCode != 0 || !frame || !step || *step <= 0) {
        state.SkipWithError("callgrind gave no counts (is valgrind installed?)");
        fmt::print(stderr, "overhead: not measured, callgrind exit {}: {}\n", run.exitCode,
                   run.err.substr(0, 300));
        return;
    }
    record({"overhead/frame_over_box2d_step", *frame / *step, "ratio", Goal::atMost(1.3),
            fmt::format("callgrind instructions, {} frames of the benchmark match, {:.0f} s",
                        kFrames, run.wallMs / 1e3)});
    const double box2d = *step + inclusiveCount(annotation.out, kTeleportFunction).value_or(0) +
                         inclusiveCount(annotation.out, kQueryFunction).value_or(0);
    record({"overhead/frame_over_all_box2d_calls", *frame / box2d, "ratio", std::nullopt,
            "Step, SetTransform and QueryAABB together"});
    record({"overhead/frame_instructions", *frame / kFrames, "instructions per frame", std::nullopt,
            "Engine::tick inclusive"});
    record({"overhead/box2d_step_instructions", *step / kFrames, "instructions per frame",
            std::nullopt, "b2World::Step inclusive"});
}
}  // namespace

BENCHMARK(overhead)->Name("overhead")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace bench
