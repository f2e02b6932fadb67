#include "app/web/WebGame.h"

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <sstream>

#include "app/runner/GameBoot.h"
#include "app/runner/GamePlatform.h"
#include "app/runner/SaveExchange.h"
#include "app/window/BenchmarkWindow.h"
#include "app/window/WindowApp.h"
#include "app/window/WindowOptions.h"
#include "engine/core/FirstFrameReport.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Engine.h"
#include "engine/sdl/SdlDrawer.h"
#include "engine/sdl/SdlEventMapper.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/ui/WidgetTapTargets.h"

namespace halvo::web {
namespace {

// The page's own size in CSS pixels: the window fills it (SDL follows later resizes).
engine::WindowSettings pageSizedWindow() {
    engine::WindowSettings ws;
    ws.width = EM_ASM_INT({ return window.innerWidth; });
    ws.height = EM_ASM_INT({ return window.innerHeight; });
    return ws;
}

engine::SpriteLibrary& withAllArt(engine::SpriteLibrary& library) {
    engine::ProceduralArt::addAll(library);
    return library;
}

}  // namespace

// The window's drawing on the canvas, and the game booted on it as every front-end boots it.
// Declared in the order they must be made; they go in the reverse one.
struct WebGame::Parts {
    explicit Parts(const app::Options& o)
        : options(o),
          windowOptions(window::windowOptionsFrom(o)),
          platform(o, std::string("/assets")),
          sdl(pageSizedWindow()),
          drawer(sdl.renderer(), &withAllArt(sprites), windowOptions.fontFile),
          render(&sprites),
          mapper(sdl.windowSize(), sdl.drawableSize()) {}

    app::Options options;
    window::WindowOptions windowOptions;
    app::GamePlatform platform;
    engine::SdlWindow sdl;
    engine::SpriteLibrary sprites;
    engine::SdlDrawer drawer;
    engine::RenderSystem render;
    engine::SdlEventMapper mapper;
    window::GameSetup setup;
    std::unique_ptr<app::Game> game;
    std::unique_ptr<engine::WidgetTapTargets> targets;
    double lastFrameMs = 0;
};

WebGame::WebGame(const app::Options& options) : parts_(std::make_unique<Parts>(options)) {
    Parts& p = *parts_;
    app::GameStart start;
    start.seed = options.seed;
    start.frontEnd.sprites = &p.sprites;
    start.frontEnd.systems = {&p.render};
    start.frontEnd.soundDevice = true;
    start.frontEnd.showsAdvertisements = true;
    p.game = app::bootGame(p.platform, start);
    p.game->engine().input().setScreenSize(p.sdl.drawableSize());
    p.targets = std::make_unique<engine::WidgetTapTargets>(p.game->engine());
    if (options.benchmark) {
        window::setUpBenchmark(p.setup, options);
    } else {
        p.setup.started = [](app::Game& game) { game.openMainMenu(); };
    }
    p.setup.started(*p.game);
    p.lastFrameMs = emscripten_get_now();
}

WebGame::~WebGame() {
    end(app::kExitOk);
}

void WebGame::end(int code) {
    Parts& p = *parts_;
    if (!p.game)
        return;
    if (p.setup.finished)
        p.setup.finished(*p.game, code);
    p.targets.reset();
    p.game.reset();  // writes what is pending and lets the platform go
}

bool WebGame::frame() {
    Parts& p = *parts_;
    if (!p.game)
        return false;
    engine::Engine& engine = p.game->engine();
    const double now = emscripten_get_now();
    // A tab in the background gets no frames: the first one back is not one huge step.
    const float dt = static_cast<float>(std::min((now - p.lastFrameMs) / 1000.0, 0.25));
    p.lastFrameMs = now;

    SDL_Event e;
    engine::WindowSignal signal;
    while (SDL_PollEvent(&e)) {
        if (auto ev = p.mapper.map(e, signal))
            engine.input().inject(*ev);
    }
    if (signal.resized) {
        p.mapper.setSizes(p.sdl.windowSize(), p.sdl.drawableSize());
        engine.input().setScreenSize(p.sdl.drawableSize());
    }
    engine.tick(dt);
    p.drawer.draw(p.render.drawList());
    SDL_RenderPresent(p.sdl.renderer());
    engine.clock().countRenderedFrame();
    engine::reportFirstFrame();
    if (!engine.quitRequested())
        return true;
    end(engine.quitExitCode());
    return false;
}

void WebGame::pressBack() {
    if (parts_->game) {
        parts_->game->engine().input().inject(
            engine::InputEvent{engine::InputEvent::Type::BackKey, 0, {}});
    }
}

std::string WebGame::exportSave() {
    std::ostringstream out, err;
    if (app::exportSave("-", parts_->platform, out, err) != 0)
        return {};
    return out.str();
}

std::optional<std::pair<float, float>> WebGame::widgetPoint(const std::string& path) const {
    const Parts& p = *parts_;
    if (!p.targets || !p.targets->pressable(path))
        return std::nullopt;
    auto point = p.targets->screenPointOf(path);
    if (!point)
        return std::nullopt;
    // Input pixels have their origin at the lower left of the drawing surface.
    const engine::Vec2 window = p.sdl.windowSize(), drawable = p.sdl.drawableSize();
    const float scale = window.x / std::max(drawable.x, 1.0f);
    return std::make_pair(point->x * scale, (drawable.y - point->y) * scale);
}

std::string WebGame::text(const std::string& key) const {
    return parts_->platform.localization().text(key);
}

}  // namespace halvo::web
