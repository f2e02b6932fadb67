#include "app/runner/BenchmarkRun.h"

#include <fstream>

#include "app/runner/GameBoot.h"
#include "app/runner/GamePlatform.h"
#include "app/runner/RunTrace.h"
#include "engine/scene/Engine.h"
#include "game/diagnostics/BenchmarkResult.h"
#include "game/diagnostics/FPSDisplay.h"
#include "game/modes/Gamemode.h"
#include "game/persistence/SaveManager.h"
#include "game/scenes/FpsDisplayObject.h"

namespace halvo::app {
namespace {

constexpr double kMaxSeconds = 600;

// Gives JSON null when the result has no zones, but an empty object when it has zones and none is
// listed. Keys keep the order in which the zones are iterated.
nlohmann::ordered_json zonesJson(const Halvo::BenchmarkResult& r) {
    if (!r.zones)
        return nullptr;
    nlohmann::ordered_json zones = nlohmann::ordered_json::object();
    for (const auto& [name, count] : *r.zones) {
        // Integer division drops the fraction, so 1 frame of 3 is 33 percent and the shares may
        // add up to less than 100. Without images the share is 0 instead of a division by zero.
        const int share = r.imageCount > 0 ? count * 100 / r.imageCount : 0;
        zones[name] = {{"frames", count}, {"percent", share}};
    }
    return zones;
}

nlohmann::ordered_json timesJson(const Halvo::FrameTimeStats& t) {
    return {{"frames", t.frames},         {"meanMs", t.meanMs},        {"medianMs", t.medianMs},
            {"p95Ms", t.p95Ms},           {"p99Ms", t.p99Ms},          {"maxMs", t.maxMs},
            {"over16_7ms", t.over16_7ms}, {"over33_3ms", t.over33_3ms}};
}

}  // namespace

// Reports only the first conflict found, in the order mode, stage, autoplay. Without `--benchmark`
// those flags are fine and the answer is null.
const char* benchmarkConflict(const Options& o) {
    if (!o.benchmark)
        return nullptr;
    if (o.mode)
        return "--mode";
    if (o.stage)
        return "--stage";
    if (o.autoplay)
        return "--autoplay";
    return nullptr;
}

std::string benchmarkConflictMessage(const char* flag) {
    return std::string("halvo: --benchmark plays its own match; leave out ") + flag;
}

BenchmarkRun::BenchmarkRun(engine::Engine& engine)
    : engine_(engine), trace_(std::make_unique<RunTrace>(engine, nullptr)) {
    engine.setService<Halvo::MatchTrace>(&trace_->service());
    // The last result is shared state, so one left by an earlier match would make finished() true
    // before this match has begun.
    Halvo::BenchmarkResult::Last().reset();
    Halvo::buildFpsDisplay(engine);
}

// Removes the trace only if it is still the one installed, so a service set later by someone else
// is left alone. Without this the engine would keep a pointer into the trace destroyed here.
BenchmarkRun::~BenchmarkRun() {
    if (engine_.service<Halvo::MatchTrace>() == &trace_->service())
        engine_.setService<Halvo::MatchTrace>(nullptr);
}

// Throws std::runtime_error when the catalogue lacks the mode, before the current mode is changed.
void BenchmarkRun::start() {
    // The measurement wants the display's zones, whatever the player's setting.
    Halvo::FPSDisplay::SetActive(true);
    Halvo::Gamemode* mode =
        Halvo::Gamemode::getByGameModeAndDifficulty(Halvo::GameModesEnum::Benchmark, 0);
    if (!mode)
        throw std::runtime_error("the catalogue has no benchmark mode");
    Halvo::Gamemode::currentMode = mode;
    mode->Play();
}

bool BenchmarkRun::finished() const {
    return Halvo::BenchmarkResult::Last().has_value();
}

nlohmann::ordered_json BenchmarkRun::report() const {
    // Dereferences the optional result without a check, so finished() must be true first.
    const Halvo::BenchmarkResult& r = *Halvo::BenchmarkResult::Last();
    nlohmann::ordered_json j;
    j["mode"] = "Benchmark";
    j["frames"] = r.frames;
    j["seconds"] = r.seconds;
    j["fps"] = r.fps;
    j["zones"] = zonesJson(r);
    j["imageCount"] = r.imageCount;
    j["frameTimes"] = timesJson(r.times);
    j["text"] = r.text;
    j["spawned"] = trace_->counters().spawned;
    j["elements"] = trace_->counters().elements;
    return j;
}

// The stream gets the report on a single line; the file gets it indented by two spaces and is
// overwritten if it exists. The notice about the file goes to `err`, which keeps it apart from
// report output.
int writeBenchmarkReport(const nlohmann::ordered_json& report, const Options& options,
                         std::ostream& out, std::ostream& err) {
    if (!options.reportFile) {
        out << report.dump() << '\n' << std::flush;
        if (!out) {
            err << "halvo: cannot write the report\n";
            return kExitFailure;
        }
        return kExitOk;
    }
    std::ofstream file(*options.reportFile, std::ios::binary | std::ios::trunc);
    file << report.dump(2) << '\n';
    // Writes are buffered, so a full disk may show only once the data is flushed; the test has to
    // come after it.
    file.flush();
    if (!file) {
        err << "halvo: cannot write report file '" << *options.reportFile << "'\n";
        return kExitFailure;
    }
    err << "halvo: benchmark report written to " << *options.reportFile << '\n';
    return kExitOk;
}

int runBenchmarkHeadless(const Options& options, GamePlatform& platform, std::ostream& out,
                         std::ostream& err) {
    GameStart start;
    start.seed = options.seed.value_or(1);
    start.prices = PriceAnswers::Automatic;
    std::unique_ptr<Game> game = bootGame(platform, start);
    engine::Engine& engine = game->engine();
    BenchmarkRun run(engine);
    const float delta = static_cast<float>(1.0 / options.fps);
    engine.tick(delta);
    run.start();
    const long limit = static_cast<long>(kMaxSeconds * options.fps);
    for (long frame = 0; frame < limit && !run.finished(); ++frame) {
        engine.tick(delta);
        engine.clock().countRenderedFrame();
    }
    // The match's last save request is written before the run ends.
    Halvo::SaveManager::AfterUpdate();
    if (!run.finished()) {
        err << "halvo: the benchmark match did not end\n";
        return kExitFailure;
    }
    return writeBenchmarkReport(run.report(), options, out, err);
}

}  // namespace halvo::app
