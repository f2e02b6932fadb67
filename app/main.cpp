#include <iostream>
#include <string>
#include <vector>

#include "app/runner/App.h"
#include "app/runner/GamePlatform.h"
#include "app/runner/ModeChoice.h"
#include "app/runner/Options.h"
#include "app/runner/RunnerScenes.h"
#include "app/runner/RunnerServices.h"
#include "app/window/DemoScene.h"
#include "app/window/GameplayView.h"
#include "app/window/WindowApp.h"
#include "app/window/WindowFeedback.h"
#include "engine/scene/Engine.h"

namespace {

// The window front-end takes the runner's own flags that concern it as well.
int runWindow(const halvo::app::Options& options, halvo::app::GamePlatform& platform) {
    std::vector<std::string> args = options.windowArgs;
    args.insert(args.end(), {"--fps", std::to_string(options.fps)});
    if (options.seconds)
        args.insert(args.end(), {"--seconds", std::to_string(*options.seconds)});
    if (options.inputFile)
        args.insert(args.end(), {"--input-script", *options.inputFile});
    auto seed = options.seed;
    // Without menus yet, the window opens on a match: the first Basic stage unless asked.
    const std::string mode = options.mode.value_or("BasicStage");
    const auto stage = options.stage;
    const bool demo = options.demo;
    if (!demo) {
        try {
            halvo::app::checkModeName(mode);  // before any window opens
        } catch (const halvo::app::ModeChoiceError& e) {
            std::cerr << "halvo: " << e.what() << '\n';
            return 2;
        }
    }
    // The modes load their scenes through the root's services, as in the headless runner.
    halvo::app::RunnerServices services;
    halvo::app::ScopedGamemodeServices installed(services);
    return halvo::window::runWindowed(
        args, [seed, mode, stage, demo, &platform](halvo::window::WindowContext& ctx) {
            platform.attach(ctx.engine);
            ctx.onClose = [&platform, &ctx] { platform.detach(ctx.engine); };
            if (seed)
                ctx.engine.random().reseed(*seed);
            halvo::window::installFeedback(ctx);
            if (demo) {
                halvo::window::registerDemoScene(ctx.engine);
                ctx.engine.loadScene("demo");
                return;
            }
            // The real match, drawn by the window's views.
            halvo::app::registerRunnerScenes(ctx.engine);
            halvo::window::attachGameplayView(ctx.engine, mode);
            halvo::window::startMatch(mode, stage);
        });
}

}  // namespace

int main(int argc, char** argv) {
    return halvo::app::runApp(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr,
                              std::nullopt, runWindow);
}
