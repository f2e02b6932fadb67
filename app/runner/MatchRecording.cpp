#include "app/runner/MatchRecording.h"

#include "engine/scene/Engine.h"
#include "game/currency/IapMoney.h"
#include "game/match/MatchTrace.h"
#include "game/match/Parameters.h"
#include "game/modes/Gamemode.h"
#include "game/persistence/SaveManager.h"
#include "game/progression/XpManager.h"
#include "game/shell/GameManager.h"

namespace halvo::app {
namespace {

// After the end of the match, the game-over scene follows 2 s of game time later.
constexpr double kSecondsAfterEnd = 3;

// The player's progress after the match, as the save holds it.
void addProgress(nlohmann::ordered_json& result) {
    if (Halvo::GameManager* root = Halvo::GameManager::instance) {
        result["level"] = root->experience().Level();
        result["xp"] = root->experience().Xp();
    }
    result["currency"] = Halvo::IapMoney::Instance().Value();
    result["saveVersion"] = Halvo::SaveManager::version;
}

void writeReportFile(const std::string& file, const nlohmann::ordered_json& result) {
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    if (!stream)
        throw WriteError{"cannot write report file '" + file + "'"};
    stream << result.dump(2) << '\n';
    requireWritten(stream, "report file '" + file + "'");
}

}  // namespace

// A stream reports a failed write only once its buffer goes out, so it is flushed first.
void requireWritten(std::ostream& stream, const std::string& what) {
    stream.flush();
    if (!stream)
        throw WriteError{"cannot write " + what};
}

MatchRecording::MatchRecording(engine::Engine& engine, const Options& options,
                               const Halvo::Gamemode& mode)
    : engine_(engine), options_(options), report_(mode) {
    if (options.traceFile) {
        traceFile_.open(*options.traceFile, std::ios::binary | std::ios::trunc);
        if (!traceFile_)
            throw RunError{"cannot write trace file '" + *options.traceFile + "'"};
    }
    trace_ = std::make_unique<RunTrace>(engine, options.traceFile ? &traceFile_ : nullptr);
    engine.setService<Halvo::MatchTrace>(&trace_->service());
    sceneLoaded_ = engine.sceneLoaded.add([this](const std::string& scene) {
        if (scene != "gameplay")
            return;
        trace_->setLivesAtStart(Halvo::Parameters::Common().livesAtStart);
        report_.matchLoaded(engine_);
    });
    engine.addSystem(this);
}

MatchRecording::~MatchRecording() {
    engine_.removeSystem(this);
    if (engine_.service<Halvo::MatchTrace>() == &trace_->service())
        engine_.setService<Halvo::MatchTrace>(nullptr);
    engine_.sceneLoaded.remove(sceneLoaded_);
}

void MatchRecording::frameEnd(engine::Engine&) {
    report_.observe();
}

bool MatchRecording::matchIsOver() const {
    if (!trace_->endTime())
        return false;
    return engine_.currentScene() != "gameplay" ||
           engine_.clock().time() - *trace_->endTime() >= kSecondsAfterEnd;
}

nlohmann::ordered_json MatchRecording::report() const {
    nlohmann::ordered_json result = report_.finish(engine_, trace_->counters());
    addProgress(result);
    return result;
}

void MatchRecording::finish(std::ostream& out) {
    // The match's last save request is written before the report reads the version.
    Halvo::SaveManager::AfterUpdate();
    if (options_.traceFile)
        requireWritten(traceFile_, "trace file '" + *options_.traceFile + "'");
    if (!options_.report && !options_.reportFile)
        return;
    const nlohmann::ordered_json result = report();
    if (options_.report) {
        out << result.dump() << '\n';
        requireWritten(out, "the report");
    }
    if (options_.reportFile)
        writeReportFile(*options_.reportFile, result);
}

}  // namespace halvo::app
