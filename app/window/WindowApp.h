#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/window/WindowOptions.h"

namespace halvo::app {
class Game;
struct FrontEnd;
}  // namespace halvo::app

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

/// Registers scenes and loads the first one; runs once, before the first frame. For rigs that
/// draw a part of the game on a bare engine; the game itself starts through GameSetup.
using SceneSetup = std::function<void(WindowContext&)>;

/// How the window starts the game: `boot` builds it on the window's drawing (app::bootGame),
/// `started` runs once before the first frame (open the menu or a match), `finished` once
/// after the last, with the loop's exit code, and returns the run's.
struct GameSetup {
    std::function<std::unique_ptr<app::Game>(const app::FrontEnd&)> boot;
    std::function<void(app::Game&)> started;
    std::function<int(app::Game&, int code)> finished;
};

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

/// Opens the window and runs the game that `setup` boots, drawn by the window, until the
/// window closes, the game quits or `--seconds` runs out. Returns an exit code from WindowExit.
int runGameWindowed(const WindowOptions& options, const GameSetup& setup);

}  // namespace halvo::window
