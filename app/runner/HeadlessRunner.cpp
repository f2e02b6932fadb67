#include "app/runner/HeadlessRunner.h"

#include <cmath>
#include <memory>

#include "app/runner/GameBoot.h"
#include "app/runner/GamePlatform.h"
#include "engine/core/FirstFrameReport.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/InputScriptFile.h"
#include "engine/platform/TerminationSignals.h"
#include "engine/scene/Engine.h"
#include "engine/ui/WidgetTapTargets.h"
#include "game/persistence/SaveManager.h"

namespace halvo::app {
namespace {

// An explicit frame count wins over seconds. Otherwise the product is rounded: the default 10
// seconds at 60 fps give 600 frames.
long frameCount(const Options& options) {
    if (options.frames)
        return *options.frames;
    const double seconds = options.seconds ? *options.seconds : 10;
    return static_cast<long>(std::llround(seconds * options.fps));
}

std::unique_ptr<engine::ScriptedInput> loadScript(const Options& options,
                                                  std::vector<engine::ScriptedInput::Step> steps,
                                                  engine::Vec2 screen) {
    if (!options.inputFile)
        return nullptr;
    return std::make_unique<engine::ScriptedInput>(std::move(steps), screen);
}

struct Ran {
    long frames = 0;
    int code = 0;
};

// The game lives in this scope: its engine, its services and the platform's attachment.
Ran play(const Options& options, GamePlatform& platform, std::ostream& err) {
    // The script is read before the game boots: an unusable one stops the run before anything
    // else happens.
    std::vector<engine::ScriptedInput::Step> steps;
    if (options.inputFile)
        steps = engine::readInputScript(*options.inputFile);
    GameStart start;
    start.seed = options.seed;
    std::unique_ptr<Game> game = bootGame(platform, start);
    engine::Engine& engine = game->engine();
    auto script = loadScript(options, std::move(steps), engine.input().screenSize());
    engine::WidgetTapTargets targets(engine);
    if (script) {
        script->setTapTargets(&targets);
        engine.input().setSource(script.get());
    }
    game->openMainMenu();
    const float delta = static_cast<float>(1.0 / options.fps);
    const long limit = frameCount(options);
    Ran ran;
    while (ran.frames < limit) {
        engine.tick(delta);
        if (ran.frames++ == 0)
            engine::reportFirstFrame();
        if (script && script->failure()) {
            err << "halvo: " << engine::inputScriptMessage(*options.inputFile, *script->failure())
                << '\n';
            ran.code = 2;
            break;
        }
        if (engine.quitRequested()) {
            ran.code = engine.quitExitCode();
            break;
        }
        if (engine::TerminationSignals::received())
            break;
    }
    Halvo::SaveManager::AfterUpdate();
    engine.input().setSource(nullptr);
    return ran;
}

}  // namespace

int runGameHeadless(const Options& options, GamePlatform& platform, std::ostream& out,
                    std::ostream& err) {
    Ran ran;
    try {
        // If the script file can't be used, unwinding out of play still detaches the platform
        // before the message is printed.
        ran = play(options, platform, err);
    } catch (const engine::InputScriptFileError& e) {
        err << "halvo: " << e.what() << '\n';
        return 2;
    }
    // Code 2 skips the summary, whether it came from the script or from the game's own quit code.
    if (ran.code == 2)
        return ran.code;
    out << "halvo: ran " << ran.frames << " frames headless\n" << std::flush;
    // The flush above brings a failed write to light here; code 1 then replaces the game's own.
    if (!out) {
        err << "halvo: cannot write to standard output\n";
        return 1;
    }
    return ran.code;
}

}  // namespace halvo::app
