/*
 * Runs one match without a window and turns the outcome into an exit code. runMatch seeds the
 * engine, builds services, scenes and the root, then picks the mode, which needs that root; after
 * that it either dumps the mode's parameters or hands over to playMatch. There the trace and input
 * are hooked in before the mode starts, the engine is ticked with a fixed delta, and the trace,
 * then the report, are written once ticking stops. Helpers report trouble by throwing, and only
 * runMatch catches, so the stack unwinds and unhooks everything before a message is printed.
 */
#include "app/runner/MatchRunner.h"

#include <fstream>
#include <memory>
#include <optional>

#include "app/runner/Autoplayer.h"
#include "app/runner/GamePlatform.h"
#include "app/runner/ModeChoice.h"
#include "app/runner/ParametersJson.h"
#include "app/runner/RunReport.h"
#include "app/runner/RunTrace.h"
#include "app/runner/RunnerScenes.h"
#include "app/runner/RunnerServices.h"
#include "engine/core/FirstFrameReport.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/InputScriptFile.h"
#include "engine/platform/PlayerNotices.h"
#include "engine/platform/TerminationSignals.h"
#include "engine/scene/Engine.h"
#include "engine/ui/WidgetTapTargets.h"
#include "game/currency/IapMoney.h"
#include "game/match/GameplayManagerBase.h"
#include "game/modes/Gamemode.h"
#include "game/persistence/SaveManager.h"
#include "game/progression/XpManager.h"
#include "game/shell/GameManager.h"

namespace halvo::app {
namespace {

constexpr std::uint32_t kDefaultSeed = 1;
constexpr double kDefaultMaxSeconds = 600;
// After the end of the match, the game-over scene follows 2 s of game time later.
constexpr double kSecondsAfterEnd = 3;

/// A command the runner cannot carry out; the message goes out as it is, exit code 2.
struct RunError {
    std::string message;
};

/// Output the run could not write (a full disk, a closed pipe); exit code 1.
struct WriteError {
    std::string message;
};

// A stream reports a failed write only once its buffer goes out, so it is flushed first.
void requireWritten(std::ostream& stream, const std::string& what) {
    // Without this flush a short text could sit in the buffer, the check below would pass, and the
    // loss would surface only in the destructor, where nobody looks.
    stream.flush();
    if (!stream)
        throw WriteError{"cannot write " + what};
}

// Returns null when neither option is given, which playMatch and EngineHooks accept as no source.
// Script file errors become RunError here; left alone they would not get exit code 2.
std::unique_ptr<engine::InputSource> inputSource(const Options& options, std::uint32_t seed,
                                                 engine::Vec2 screen) {
    if (options.inputFile && options.autoplay)
        throw RunError{"give --input or --autoplay, not both"};
    if (options.autoplay)
        return std::make_unique<Autoplayer>(seed, screen);
    if (!options.inputFile)
        return nullptr;
    try {
        return std::make_unique<engine::ScriptedInput>(engine::readInputScript(*options.inputFile),
                                                       screen);
    } catch (const engine::InputScriptFileError& e) {
        throw RunError{e.what()};
    }
}

long frameLimit(const Options& options) {
    if (options.frames)
        return *options.frames;
    const double seconds = options.seconds ? *options.seconds : kDefaultMaxSeconds;
    return static_cast<long>(std::llround(seconds * options.fps));
}

// Unhooks the runner's trace and input from the engine before they go, whatever the exit.
class EngineHooks {
public:
    // The engine gets plain pointers to the trace and the input, so both must outlive this object;
    // playMatch ensures it by declaring the trace first.
    EngineHooks(engine::Engine& engine, RunTrace& trace, engine::InputSource* input)
        : engine_(engine) {
        engine.setService<Halvo::MatchTrace>(&trace.service());
        engine.input().setSource(input);
        // The starting lives are read when the gameplay scene loads, not at construction, because
        // the hooks are in place before the mode has been started.
        sceneLoaded_ = engine.sceneLoaded.add([&trace](const std::string& scene) {
            if (scene == "gameplay")
                trace.setLivesAtStart(Halvo::Parameters::Common().livesAtStart);
        });
    }
    ~EngineHooks() {
        engine_.setService<Halvo::MatchTrace>(nullptr);
        engine_.input().setSource(nullptr);
        // The handler holds a reference to the trace, so leaving it subscribed would let a later
        // scene load write to a destroyed object.
        engine_.sceneLoaded.remove(sceneLoaded_);
    }
    EngineHooks(const EngineHooks&) = delete;
    EngineHooks& operator=(const EngineHooks&) = delete;

private:
    engine::Engine& engine_;
    engine::SubscriptionId sceneLoaded_ = 0;
};

// The player's progress after the match, as the save holds it.
void addProgress(nlohmann::ordered_json& result) {
    if (Halvo::GameManager* root = Halvo::GameManager::instance) {
        result["level"] = root->experience().Level();
        result["xp"] = root->experience().Xp();
    }
    result["currency"] = Halvo::IapMoney::Instance().Value();
    result["saveVersion"] = Halvo::SaveManager::version;
}

// Leaving the gameplay scene ends the run at once; otherwise it goes on for kSecondsAfterEnd of
// clock time, about 180 frames at 60 fps. Until the trace has an end time the answer is no, even
// if the scene has changed.
bool matchIsOver(const engine::Engine& engine, const RunTrace& trace) {
    if (!trace.endTime())
        return false;
    return engine.currentScene() != "gameplay" ||
           engine.clock().time() - *trace.endTime() >= kSecondsAfterEnd;
}

// Called before the match starts, so a bad path costs no playing time and counts as a command
// error (exit 2). The report file is opened only after the match, and failing there is a
// WriteError (exit 1).
void openTraceFile(const Options& options, std::ofstream& file) {
    if (!options.traceFile)
        return;
    file.open(*options.traceFile, std::ios::binary | std::ios::trunc);
    if (!file)
        throw RunError{"cannot write trace file '" + *options.traceFile + "'"};
}

void writeReportFile(const std::string& file, const nlohmann::ordered_json& result) {
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    if (!stream)
        throw WriteError{"cannot write report file '" + file + "'"};
    stream << result.dump(2) << '\n';
    requireWritten(stream, "report file '" + file + "'");
}

// Starts the mode as the menu would, then ticks until the match is over or the asked length.
void playMatch(engine::Engine& engine, Halvo::Gamemode& mode, const Options& options,
               engine::InputSource* input, std::ostream& out) {
    // Declaration order matters: the trace writes to this stream and the hooks point at the trace,
    // so they must be destroyed in the reverse order, on an exception too.
    std::ofstream traceFile;
    openTraceFile(options, traceFile);
    RunTrace trace(engine, options.traceFile ? &traceFile : nullptr);
    EngineHooks hooks(engine, trace, input);

    // A script's taps by name find their widgets on the match's canvases.
    auto* script = dynamic_cast<engine::ScriptedInput*>(input);
    engine::WidgetTapTargets targets(engine);
    if (script)
        script->setTapTargets(&targets);

    RunReport report(mode);
    // The hooks and the report must exist by now, or the load of the gameplay scene could pass
    // unseen.
    mode.Play();
    // An asked length is kept exactly: the run then goes on past the end of the match instead of
    // stopping early.
    const bool fixedLength = options.frames || options.seconds;
    const long limit = frameLimit(options);
    const float delta = static_cast<float>(1.0 / options.fps);
    for (long frame = 0; frame < limit; ++frame) {
        engine.tick(delta);
        if (frame == 0)
            engine::reportFirstFrame();
        report.observe(engine);
        // Checked after each tick, so a failing script stops the run at that frame with exit code
        // 2 and no report is written.
        if (script && script->failure())
            throw RunError{engine::inputScriptMessage(*options.inputFile, *script->failure())};
        // Leaves the loop rather than the function, so an interrupted run still saves and writes
        // its trace and report.
        if (engine.quitRequested() || engine::TerminationSignals::received())
            break;
        if (!fixedLength && matchIsOver(engine, trace))
            break;
    }
    // The match's last save request is written before the report reads the version.
    Halvo::SaveManager::AfterUpdate();
    if (options.traceFile)
        requireWritten(traceFile, "trace file '" + *options.traceFile + "'");
    if (options.report || options.reportFile) {
        // One result serves both outputs: a single compact line on the stream, and the same data
        // indented by two spaces in the file.
        nlohmann::ordered_json result = report.finish(engine, trace.counters());
        addProgress(result);
        if (options.report) {
            out << result.dump() << '\n';
            requireWritten(out, "the report");
        }
        if (options.reportFile)
            writeReportFile(*options.reportFile, result);
    }
}

}  // namespace

int runMatch(const Options& options, GamePlatform& platform, std::ostream& out, std::ostream& err) {
    try {
        const std::uint32_t seed = options.seed.value_or(kDefaultSeed);
        // Locals are destroyed in reverse, so the engine goes last and what is attached to it
        // below can still reach it while being torn down.
        engine::Engine engine;
        engine::PhysicsWorld physics(engine);  // goes before the engine
        AttachedPlatform attached(platform, engine);
        // Seeded before services, scenes and root are built, so draws they make from this
        // generator also repeat for the same seed.
        engine.random().reseed(seed);
        // Built even for a parameter dump, so conflicting input options or an unreadable script
        // fail there too.
        auto input = inputSource(options, seed, engine.input().screenSize());

        RunnerServices services;
        ScopedGamemodeServices installed(engine, services);
        registerRunnerScenes(engine);
        createRoot(engine);
        Halvo::Gamemode& mode = chooseMode(options.mode.value_or(""), options.stage);
        if (options.dumpParams) {
            mode.PrepareParameters();
            out << parametersJson(Halvo::Parameters::I()).dump(2) << '\n';
            requireWritten(out, "the parameters");
        } else {
            playMatch(engine, mode, options, input.get(), out);
        }
        // Catch order counts: ModeChoiceError is a std::exception too, so the general handler must
        // stay last or a wrong mode would exit with 1 instead of 2.
        return 0;
    } catch (const ModeChoiceError& e) {
        err << "halvo: " << e.what() << '\n';
        return 2;
    } catch (const RunError& e) {
        err << "halvo: " << e.message << '\n';
        return 2;
    } catch (const WriteError& e) {
        err << "halvo: " << e.message << '\n';
        return 1;
    } catch (const std::exception& e) {
        err << "halvo: the run failed: " << e.what() << '\n';
        return 1;
    }
}

}  // namespace halvo::app
