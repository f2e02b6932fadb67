#include "app/window/WindowApp.h"

#include "engine/platform/TerminationSignals.h"

#include <SDL.h>

#include <cstdio>
#include <memory>

#include "app/runner/GameBoot.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipSynth.h"
#include "engine/core/FirstFrameReport.h"
#include "engine/core/Log.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/InputScriptFile.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Engine.h"
#include "engine/sdl/FontLocator.h"
#include "engine/sdl/FramePacer.h"
#include "engine/sdl/Screenshot.h"
#include "engine/sdl/SdlDrawer.h"
#include "engine/sdl/SdlEventMapper.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/ui/WidgetTapTargets.h"

namespace halvo::window {
namespace {

struct Loop {
    Loop(const WindowOptions& o, engine::Engine& e, engine::SdlWindow& w, engine::SdlDrawer& d,
         engine::RenderSystem& r, const engine::ScriptedInput* s)
        : options(o),
          engine(e),
          window(w),
          drawer(d),
          render(r),
          script(s),
          mapper(w.windowSize(), w.drawableSize()) {}

    const WindowOptions& options;
    engine::Engine& engine;
    engine::SdlWindow& window;
    engine::SdlDrawer& drawer;
    engine::RenderSystem& render;
    const engine::ScriptedInput* script;
    engine::SdlEventMapper mapper;
    // Index of the first screenshot not yet attempted; once it reaches the size of the list, all
    // have been dealt with.
    std::size_t nextShot = 0;
    bool screenshotFailed = false;
    int keyShots = 0;

    // Drains the window's events into the engine's input; false once the window closes.
    bool pumpEvents() {
        SDL_Event e;
        engine::WindowSignal signal;
        while (SDL_PollEvent(&e)) {
            auto ev = mapper.map(e, signal);
            if (ev && !(scripted() && isPointer(*ev)))
                engine.input().inject(*ev);
        }
        if (signal.resized)
            syncSize();
        followTextInput();
#ifdef HALVO_DEV_BUILD
        if (signal.screenshotKey) {
            std::string file = "halvo-screenshot-" + std::to_string(++keyShots) + ".png";
            pendingKeyShot = file;
        }
#endif
        return !signal.quit;
    }
    std::string pendingKeyShot;

    // The platform's text input (an on-screen keyboard on a phone) is on while a text field of
    // the game has the focus. A desktop has no keyboard to open and keeps it on: a key pressed
    // in the very frame of the click that focused a field arrives as text too.
    void followTextInput() {
        const bool wanted =
            engine.input().wantsText() || SDL_HasScreenKeyboardSupport() == SDL_FALSE;
        if (wanted == (SDL_IsTextInputActive() == SDL_TRUE))
            return;
        if (wanted)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    }

    // A scripted run takes its touches from the script alone: the pointer of a shared display
    // (other windows opening and closing under it) must not move the scripted finger.
    bool scripted() const {
        return !options.inputScript.empty() || options.autoplay;
    }
    static bool isPointer(const engine::InputEvent& ev) {
        using T = engine::InputEvent::Type;
        return ev.type != T::BackKey && ev.type != T::FocusGained && ev.type != T::FocusLost;
    }

    void syncSize() {
        // Window size and drawable size can differ on high-density displays. The mapper needs both
        // to convert positions, while the engine's screen is measured in drawable pixels.
        mapper.setSizes(window.windowSize(), window.drawableSize());
        engine.input().setScreenSize(window.drawableSize());
    }

    void takeShots() {
        double now = engine.clock().realTime();
        // Several shots can fall due in one frame: with times 1 and 2, a frame at 2.1 after a long
        // stall saves both. The list is taken in order, so an entry waits for those before it even
        // if its own time is earlier.
        while (nextShot < options.screenshots.size() &&
               options.screenshots[nextShot].atSeconds <= now) {
            shoot(options.screenshots[nextShot++].file);
        }
        if (!pendingKeyShot.empty()) {
            shoot(pendingKeyShot);
            pendingKeyShot.clear();
        }
    }

    void shoot(const std::string& file) {
        std::string error;
        if (engine::Screenshot::save(window.renderer(), file, &error)) {
            std::fprintf(stderr, "halvo: screenshot written to %s\n", file.c_str());
        } else {
            std::fprintf(stderr, "halvo: screenshot failed: %s\n", error.c_str());
            // A failed picture does not stop the run or get another try; it only changes the exit
            // code at the end.
            screenshotFailed = true;
        }
    }

    bool timeUp() const {
        // A given length alone decides the end, even when all pictures are done sooner. With
        // neither length nor screenshots this never ends the run.
        if (options.seconds && engine.clock().realTime() >= *options.seconds)
            return true;
        // With screenshots but no length, stop after the last picture.
        return !options.seconds && !options.screenshots.empty() &&
               nextShot >= options.screenshots.size();
    }

    int run() {
        syncSize();
        engine::FramePacer pacer(options.fps);
        for (;;) {
            // Fixed steps (tests, recordings) run as fast as the machine draws, each one
            // frame of game time; otherwise the pacer holds the target rate.
            float dt =
                options.fixedDelta ? static_cast<float>(1.0 / options.fps) : pacer.waitNextFrame();
            if (!pumpEvents() || engine::TerminationSignals::received())
                break;
            engine.tick(dt);
            // At once, not after the next events: a key pressed right after the click that
            // focused a field arrives as text.
            followTextInput();
            if (script && script->failure()) {
                // As headless: a tap that finds no widget is a bad input script.
                std::fprintf(
                    stderr, "halvo: %s\n",
                    engine::inputScriptMessage(options.inputScript, *script->failure()).c_str());
                return kExitUsage;
            }
            drawer.draw(render.drawList());
            takeShots();  // before presenting: the back buffer is undefined afterwards
            SDL_RenderPresent(window.renderer());
            engine.clock().countRenderedFrame();
            engine::reportFirstFrame();
            if (timeUp() || engine.quitRequested())
                break;
        }
        if (screenshotFailed)
            return kExitFailure;
        return engine.quitRequested() ? engine.quitExitCode() : kExitOk;
    }
};

std::unique_ptr<engine::ScriptedInput> loadScript(const WindowOptions& o) {
    if (o.inputScript.empty())
        return nullptr;
    auto steps = engine::readInputScript(o.inputScript);
    // The script is given the requested window size, not the size the window actually got.
    return std::make_unique<engine::ScriptedInput>(
        std::move(steps), engine::Vec2{static_cast<float>(o.width), static_cast<float>(o.height)},
        engine::ScriptedInput::Device::Mouse);
}

// Hands the window's input (a script, or the real pointer) to an engine for as long as the run.
class WindowInput {
public:
    // The script is read before the game starts: an unusable one stops the run before anything
    // else happens, as headless.
    WindowInput(std::unique_ptr<engine::ScriptedInput> script, engine::Engine& engine,
                engine::SdlWindow& window)
        : engine_(engine), script_(std::move(script)), targets_(engine) {
        engine.input().setScreenSize(window.drawableSize());
        if (script_) {
            script_->setTapTargets(&targets_);
            engine.input().setSource(script_.get());
        }
    }
    ~WindowInput() {
        if (script_)
            engine_.input().setSource(nullptr);
    }
    WindowInput(const WindowInput&) = delete;
    WindowInput& operator=(const WindowInput&) = delete;

    const engine::ScriptedInput* script() const { return script_.get(); }

private:
    engine::Engine& engine_;
    std::unique_ptr<engine::ScriptedInput> script_;
    engine::WidgetTapTargets targets_;
};

// What the window draws with, made once the window is open.
struct Drawing {
    Drawing(const WindowOptions& options, engine::SdlWindow& window)
        : drawer(window.renderer(), &addAllArt(sprites), options.fontFile), render(&sprites) {}
    static engine::SpriteLibrary& addAllArt(engine::SpriteLibrary& library) {
        engine::ProceduralArt::addAll(library);
        return library;
    }
    engine::SpriteLibrary sprites;
    engine::SdlDrawer drawer;
    engine::RenderSystem render;
};

int runGameOpened(const WindowOptions& options, const GameSetup& setup, engine::SdlWindow& window) {
    Drawing drawing(options, window);
    app::FrontEnd front;
    front.sprites = &drawing.sprites;
    front.systems = {&drawing.render};
    front.soundDevice = true;
    front.showsAdvertisements = true;
    auto script = loadScript(options);
    std::unique_ptr<app::Game> game = setup.boot(front);
    int code = kExitOk;
    {
        WindowInput input(std::move(script), game->engine(), window);
        if (setup.started)
            setup.started(*game);
        Loop loop(options, game->engine(), window, drawing.drawer, drawing.render, input.script());
        code = loop.run();
        if (setup.finished)
            code = setup.finished(*game, code);
    }
    game.reset();
    return code;
}

int runOpened(const WindowOptions& options, const SceneSetup& setup, engine::SdlWindow& window) {
    Drawing drawing(options, window);
    engine::Engine engine;
    engine::PhysicsWorld physics(engine);  // declared after the engine, so it goes first
    engine::AudioSystem audio(engine);
    engine::ClipSynth::addAll(audio.clips());
    engine.addSystem(&drawing.render);
    engine.addSystem(&audio);
    engine.setService(&drawing.sprites);
    WindowContext ctx{engine, drawing.sprites, drawing.render, audio, {}};
    int code = kExitOk;
    {
        WindowInput input(loadScript(options), engine, window);
        if (setup)
            setup(ctx);
        Loop loop(options, engine, window, drawing.drawer, drawing.render, input.script());
        code = loop.run();
        if (ctx.onClose)
            ctx.onClose();
    }
    engine.removeSystem(&audio);
    engine.removeSystem(&drawing.render);
    return code;
}

template <typename Run>
int openAndRun(const WindowOptions& options, const Run& run) {
    try {
        engine::WindowSettings ws;
        ws.width = options.width;
        ws.height = options.height;
        ws.fullscreen = options.fullscreen;
        engine::SdlWindow window(ws);
        return run(window);
    } catch (const engine::FontError& e) {
        std::fprintf(stderr, "halvo: %s\n", e.what());
        return kExitNoFont;
    } catch (const engine::WindowError& e) {
        std::fprintf(stderr, "halvo: %s\n", e.what());
        return kExitNoWindow;
    } catch (const engine::InputScriptFileError& e) {
        // As headless: an unusable input script is a bad command line.
        std::fprintf(stderr, "halvo: %s\n", e.what());
        return kExitUsage;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "halvo: %s\n", e.what());
        return kExitFailure;
    }
}

}  // namespace

int runWindowed(const WindowOptions& options, const SceneSetup& setup) {
    return openAndRun(options,
                      [&](engine::SdlWindow& window) { return runOpened(options, setup, window); });
}

int runGameWindowed(const WindowOptions& options, const GameSetup& setup) {
    return openAndRun(
        options, [&](engine::SdlWindow& window) { return runGameOpened(options, setup, window); });
}

int runWindowed(const std::vector<std::string>& args, const SceneSetup& setup) {
    WindowOptions options;
    try {
        options = parseWindowOptions(args);
    } catch (const WindowUsageError& e) {
        // Bad arguments end here before a window is opened. The message and usage go to standard
        // error, whereas requested help goes to standard output and counts as success.
        std::fprintf(stderr, "halvo: %s\n%s\n", e.what(), app::usageLine().c_str());
        return kExitUsage;
    }
    if (options.help) {
        std::printf("%s", app::helpText().c_str());
        return kExitOk;
    }
    return runWindowed(options, setup);
}

}  // namespace halvo::window
