#pragma once

// The window tests that draw the game in this process: a screenshot file of their own, the
// window opened as in a player's start but on whatever display the machine has, the game
// started in it as the tests start it, and the picture checked.

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "app/runner/RunnerServices.h"
#include "app/window/WindowApp.h"
#include "engine/core/Math.h"
#include "engine/scene/Engine.h"
#include "tests/support/TestGame.h"
#include "tests/window/GameProcess.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace window_test {

/// The leak check paused while this lives, under AddressSanitizer: the window system, GL driver
/// and font libraries that SDL loads keep allocations no leak check can trace to them (the
/// game's own code is leak-checked by the unit tests).
class LeakCheckPaused {
public:
    LeakCheckPaused() {
#if defined(__SANITIZE_ADDRESS__)
        __lsan_disable();
#endif
    }
    ~LeakCheckPaused() {
#if defined(__SANITIZE_ADDRESS__)
        __lsan_enable();
#endif
    }
    LeakCheckPaused(const LeakCheckPaused&) = delete;
    LeakCheckPaused& operator=(const LeakCheckPaused&) = delete;
};

/// Runs the window in this process with `options`, in fixed steps so that a screenshot's time
/// is a frame count, and `setup` building what it shows; returns the window's exit code.
/// Sound goes to OpenAL's null output; without a display (no Xvfb) the window opens on SDL's
/// off-screen driver, which still draws with the software renderer.
inline int runShotWindow(halvo::window::WindowOptions options,
                         const halvo::window::SceneSetup& setup) {
    ::setenv("ALSOFT_DRIVERS", "null", 1);
    if (!std::getenv("DISPLAY"))
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    options.fixedDelta = true;
    const LeakCheckPaused paused;
    return halvo::window::runWindowed(options, setup);
}

/// The game in the window as the tests start it (TestGame with `start`) on the runner's
/// services; `open` then opens what the picture shows, and `beforeClose` runs after the last
/// frame while the game still exists. Returns the window's exit code.
inline int runGameShot(const halvo::window::WindowOptions& options, const TestGameStart& start,
                       const std::function<void(engine::Engine&)>& open,
                       const std::function<void()>& beforeClose = {}) {
    halvo::app::RunnerServices services;
    std::unique_ptr<TestGame> game;
    return runShotWindow(options, [&](halvo::window::WindowContext& ctx) {
        ctx.engine.setService<Halvo::GamemodeServices>(&services);
        game = std::make_unique<TestGame>(ctx.engine, start);
        open(ctx.engine);
        ctx.onClose = [&ctx, &game, &beforeClose] {
            if (beforeClose)
                beforeClose();
            game.reset();
            ctx.engine.setService<Halvo::GamemodeServices>(nullptr);
        };
    });
}

/// Expects the pixel (x, y) of `p` to show `c`, each channel within 14 of 255.
inline void expectColour(const Picture& p, int x, int y, engine::Color c, const char* what) {
    const auto* px = p.at(x, y);
    EXPECT_NEAR(px[0], c.r * 255, 14) << what;
    EXPECT_NEAR(px[1], c.g * 255, 14) << what;
    EXPECT_NEAR(px[2], c.b * 255, 14) << what;
}

}  // namespace window_test
