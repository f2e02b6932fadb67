// The `save-frame` scenario: what a save request costs the frame that makes it. The game runs
// headless as a player's start boots it, on a real preferences file; every measured frame changes
// the progress (one star more), so the frame builds and encrypts a new document and hands the file
// to the writer thread, whose write and fsyncs stay off the frame.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "app/runner/GameBoot.h"
#include "app/runner/GamePlatform.h"
#include "bench/ChildProcess.h"
#include "bench/Figure.h"
#include "bench/Samples.h"
#include "engine/scene/Engine.h"
#include "game/currency/IapMoney.h"
#include "game/persistence/SaveManager.h"

namespace bench {

namespace {
constexpr int kFrames = 600;
constexpr float kDelta = 1.0f / 60.0f;

std::vector<double> frameTimes(engine::Engine& engine, bool saving) {
    std::vector<double> times;
    for (int i = 0; i < kFrames; ++i) {
        if (saving)
            Halvo::IapMoney::Instance().Win(1, "bench");
        const double start = threadCpuMilliseconds();
        engine.tick(kDelta);
        times.push_back(threadCpuMilliseconds() - start);
    }
    return times;
}

void saveFrame(benchmark::State& state) {
    state.counters[kRecordsOwnFigures] = 1;
    const std::string folder = freshTempFolder();
    double saving = 0, idle = 0;
    std::uint64_t writes = 0;
    for (auto _ : state) {
        // The game as a player's start boots it: its configuration, its preferences' writer.
        halvo::app::Options options;
        options.headless = true;
        options.dataDir = folder;
        halvo::app::GamePlatform platform(options);
        {
            std::unique_ptr<halvo::app::Game> game = halvo::app::bootGame(platform, {});
            engine::Engine& engine = game->engine();
            engine.tick(kDelta);
            idle = Samples(frameTimes(engine, false)).percentile(99);
            const auto before = Halvo::SaveManager::dataWrites;
            saving = Samples(frameTimes(engine, true)).percentile(99);
            writes = Halvo::SaveManager::dataWrites - before;
        }
        platform.writeEverythingPending();
    }
    std::filesystem::remove_all(folder);
    if (writes < kFrames / 2)
        state.SkipWithError("the frames did not save");
    record({"save-frame/p99_with_save", saving, "ms", Goal::atMost(0.5),
            fmt::format("CPU time of a menu frame that builds, encrypts and hands over a new "
                        "save document ({} documents in {} frames), p99",
                        writes, kFrames)});
    record({"save-frame/p99_without_save", idle, "ms", std::nullopt,
            "the same frame with nothing to save, p99"});
}
}  // namespace

BENCHMARK(saveFrame)->Name("save-frame")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace bench
