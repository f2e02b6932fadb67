#include "app/runner/MatchRunner.h"

#include <memory>
#include <optional>

#include "app/runner/Autoplayer.h"
#include "app/runner/GameBoot.h"
#include "app/runner/GamePlatform.h"
#include "app/runner/MatchRecording.h"
#include "app/runner/ModeChoice.h"
#include "app/runner/ParametersJson.h"
#include "engine/core/FirstFrameReport.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/InputScriptFile.h"
#include "engine/platform/TerminationSignals.h"
#include "engine/scene/Engine.h"
#include "engine/ui/WidgetTapTargets.h"
#include "game/modes/Gamemode.h"

namespace halvo::app {
namespace {

constexpr std::uint32_t kDefaultSeed = 1;
constexpr double kDefaultMaxSeconds = 600;

// The script's lines, read before the game boots: an unusable script stops the run before
// anything else happens.
std::vector<engine::ScriptedInput::Step> scriptSteps(const Options& options) {
    if (options.inputFile && options.autoplay)
        throw RunError{"give --input or --autoplay, not both"};
    if (!options.inputFile)
        return {};
    try {
        return engine::readInputScript(*options.inputFile);
    } catch (const engine::InputScriptFileError& e) {
        throw RunError{e.what()};
    }
}

std::unique_ptr<engine::InputSource> inputSource(const Options& options, std::uint32_t seed,
                                                 std::vector<engine::ScriptedInput::Step> steps,
                                                 engine::Vec2 screen) {
    if (options.autoplay)
        return std::make_unique<Autoplayer>(seed, screen);
    if (!options.inputFile)
        return nullptr;
    return std::make_unique<engine::ScriptedInput>(std::move(steps), screen);
}

long frameLimit(const Options& options) {
    if (options.frames)
        return *options.frames;
    const double seconds = options.seconds ? *options.seconds : kDefaultMaxSeconds;
    return static_cast<long>(std::llround(seconds * options.fps));
}

// Hands the run's input to the engine for as long as it lives, whatever the exit.
class InputHook {
public:
    InputHook(engine::Engine& engine, engine::InputSource* input) : engine_(engine) {
        engine.input().setSource(input);
    }
    ~InputHook() { engine_.input().setSource(nullptr); }
    InputHook(const InputHook&) = delete;
    InputHook& operator=(const InputHook&) = delete;

private:
    engine::Engine& engine_;
};

// Starts the mode as the menu would, then ticks until the match is over or the asked length.
void playMatch(engine::Engine& engine, Halvo::Gamemode& mode, const Options& options,
               engine::InputSource* input, std::ostream& out) {
    MatchRecording recording(engine, options, mode);
    InputHook hook(engine, input);

    // A script's taps by name find their widgets on the match's canvases.
    auto* script = dynamic_cast<engine::ScriptedInput*>(input);
    engine::WidgetTapTargets targets(engine);
    if (script)
        script->setTapTargets(&targets);

    mode.Play();
    const bool fixedLength = options.frames || options.seconds;
    const long limit = frameLimit(options);
    const float delta = static_cast<float>(1.0 / options.fps);
    for (long frame = 0; frame < limit; ++frame) {
        engine.tick(delta);
        if (frame == 0)
            engine::reportFirstFrame();
        if (script && script->failure())
            throw RunError{engine::inputScriptMessage(*options.inputFile, *script->failure())};
        if (engine.quitRequested() || engine::TerminationSignals::received())
            break;
        if (!fixedLength && recording.matchIsOver())
            break;
    }
    recording.finish(out);
}

}  // namespace

int runMatch(const Options& options, GamePlatform& platform, std::ostream& out, std::ostream& err) {
    try {
        const std::uint32_t seed = options.seed.value_or(kDefaultSeed);
        std::vector<engine::ScriptedInput::Step> steps = scriptSteps(options);
        GameStart start;
        start.seed = seed;
        start.prices = PriceAnswers::Automatic;
        std::unique_ptr<Game> game = bootGame(platform, start);
        engine::Engine& engine = game->engine();
        auto input = inputSource(options, seed, std::move(steps), engine.input().screenSize());
        Halvo::Gamemode& mode = chooseMode(options.mode.value_or(""), options.stage);
        if (options.dumpParams) {
            mode.PrepareParameters();
            out << parametersJson(Halvo::Parameters::I()).dump(2) << '\n';
            requireWritten(out, "the parameters");
        } else {
            playMatch(engine, mode, options, input.get(), out);
        }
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
