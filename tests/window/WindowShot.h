#pragma once

// The window tests that draw the game in this process: a screenshot file of their own, the
// window opened as in a player's start but on whatever display the machine has, and the
// picture read back.

#include <cstdlib>
#include <string>

#include "app/window/WindowApp.h"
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

}  // namespace window_test
