#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/window/WindowOptions.h"

namespace engine {
class Engine;
class SpriteLibrary;
class RenderSystem;
class AudioSystem;
}  // namespace engine

namespace halvo::window {

/// The engine services the window front-end made, handed to the scene set-up.
struct WindowContext {
    engine::Engine& engine;
    engine::SpriteLibrary& sprites;
    engine::RenderSystem& render;
    engine::AudioSystem& audio;
    /// Runs once after the last frame, while the engine still exists (the setup may set it).
    std::function<void()> onClose;
};

/// Registers scenes and loads the first one; runs once, before the first frame.
using SceneSetup = std::function<void(WindowContext&)>;

/// Exit codes of the window front-end: the game's own (app::ExitCode).
using WindowExit = app::ExitCode;
using app::kExitFailure;
using app::kExitNoFont;
using app::kExitNoWindow;
using app::kExitOk;
using app::kExitUsage;

/// Opens the window, builds the procedural sprites, the render and audio systems, calls
/// `setup`, then runs frames at the target rate until the window closes (or `--seconds` runs
/// out), taking the asked screenshots. Returns an exit code from WindowExit; every failure is
/// explained on standard error.
int runWindowed(const std::vector<std::string>& args, const SceneSetup& setup = {});
/// As above with parsed options.
int runWindowed(const WindowOptions& options, const SceneSetup& setup);

}  // namespace halvo::window
