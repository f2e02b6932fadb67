#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/runner/App.h"
#include "app/runner/BenchmarkRun.h"
#include "app/runner/GameBoot.h"
#include "app/runner/GamePlatform.h"
#include "app/runner/Options.h"
#include "app/window/BenchmarkWindow.h"
#include "app/window/WindowApp.h"
#include "app/window/WindowMatch.h"
#include "engine/sdl/ErrorBox.h"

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
    const halvo::window::WindowOptions windowOptions = halvo::window::windowOptionsFrom(options);
    halvo::window::GameSetup setup;
    setup.boot = [&](const halvo::app::FrontEnd& front) {
        halvo::app::GameStart start;
        start.seed = options.seed;
        start.frontEnd = front;
        return halvo::app::bootGame(platform, start);
    };
    if (options.benchmark) {
        halvo::window::setUpBenchmark(setup, options);
        return halvo::window::runGameWindowed(windowOptions, setup);
    }
    // The window opens on the main menu, or straight on a match when one is asked for.
    if (options.mode)
        halvo::window::setUpMatch(setup, options);
    else
        setup.started = [](halvo::app::Game& game) { game.openMainMenu(); };
    return halvo::window::runGameWindowed(windowOptions, setup);
}

}  // namespace

int main(int argc, char** argv) {
    return halvo::app::runApp(
        std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr, std::nullopt,
        runWindow, [](const std::string& message) { engine::ErrorBox::show("Halvo", message); });
}
