#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/runner/App.h"
#include "app/runner/BenchmarkRun.h"
#include "app/runner/GamePlatform.h"
#include "app/runner/Options.h"
#include "app/runner/RunnerScenes.h"
#include "app/runner/RunnerServices.h"
#include "app/window/BenchmarkWindow.h"
#include "app/window/GameplayView.h"
#include "app/window/WindowApp.h"
#include "app/window/WindowFeedback.h"
#include "engine/platform/PlayerNotices.h"
#include "engine/scene/Engine.h"
#include "game/shell/RootGamemodeServices.h"

namespace {

// Without a display SDL would still open a window on a driver nobody sees (or fail later with
// a less helpful message); SDL_VIDEODRIVER set on purpose (the tests' off-screen driver) is
// respected.
bool displayAvailable() {
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("SDL_VIDEODRIVER");
}

int runWindow(const halvo::app::Options& options, halvo::app::GamePlatform& platform) {
    if (!displayAvailable()) {
        std::cerr << "halvo: no display to open a window on (DISPLAY and WAYLAND_DISPLAY are "
                     "unset); start it from a desktop session, or add --headless\n";
        return halvo::app::kExitFailure;
    }
    if (const char* flag = halvo::app::benchmarkConflict(options)) {
        std::cerr << halvo::app::benchmarkConflictMessage(flag) << '\n'
                  << halvo::app::usageLine() << '\n';
        return halvo::app::kExitUsage;
    }
    const halvo::window::WindowOptions windowOptions = halvo::window::windowOptionsFrom(options);
    auto seed = options.seed;
    // The window opens on the main menu, or straight on a match when one is asked for.
    const std::optional<std::string> mode = options.mode;
    const auto stage = options.stage;
    // The modes load their scenes through the root's services, as in the headless runner.
    Halvo::RootGamemodeServices services;
    return halvo::window::runWindowed(windowOptions, [seed, mode, stage, &options, &platform,
                                                      &services](halvo::window::WindowContext& ctx) {
        platform.attach(ctx.engine);
        ctx.engine.setService<Halvo::GamemodeServices>(&services);
        ctx.onClose = [&platform, &ctx] { platform.detach(ctx.engine); };
        if (seed)
            ctx.engine.random().reseed(*seed);
        halvo::window::installFeedback(ctx);
        if (options.benchmark) {
            halvo::window::setUpBenchmark(ctx, options);
            return;
        }
        // The real game, its matches drawn by the window's views.
        halvo::app::registerRunnerScenes(ctx.engine);
        halvo::window::attachGameplayView(ctx.engine);
        if (mode)
            halvo::window::startMatch(*mode, stage);
        else
            ctx.engine.loadScene("startmenu");
    });
}

}  // namespace

int main(int argc, char** argv) {
    return halvo::app::runApp(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr,
                              std::nullopt, runWindow);
}
