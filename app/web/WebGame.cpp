#include "app/web/WebGame.h"

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <sstream>

#include "app/runner/GamePlatform.h"
#include "app/runner/RunnerScenes.h"
#include "app/runner/SaveExchange.h"
#include "app/window/BenchmarkWindow.h"
#include "app/window/GameplayView.h"
#include "app/window/WindowApp.h"
#include "app/window/WindowFeedback.h"
#include "app/window/WindowOptions.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipSynth.h"
#include "engine/core/FirstFrameReport.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Engine.h"
#include "engine/sdl/SdlDrawer.h"
#include "engine/sdl/SdlEventMapper.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/ui/WidgetTapTargets.h"
#include "game/shell/RootGamemodeServices.h"

namespace halvo::web {
namespace {

// The page's own size in CSS pixels: the window fills it (SDL follows later resizes).
engine::WindowSettings pageSizedWindow() {
    engine::WindowSettings ws;
    ws.width = EM_ASM_INT({ return window.innerWidth; });
    ws.height = EM_ASM_INT({ return window.innerHeight; });
    return ws;
}

}  // namespace

// Declared in the order they must be made; they go in the reverse one.
struct WebGame::Parts {
    explicit Parts(const app::Options& o)
        : options(o),
          windowOptions(window::windowOptionsFrom(o)),
          platform(o, std::string("/assets")),
          sdl(pageSizedWindow()),
          drawer(sdl.renderer(), &sprites, windowOptions.fontFile),
          physics(engine),
          render(&sprites),
          audio(engine),
          mapper(sdl.windowSize(), sdl.drawableSize()),
          targets(engine),
          context{engine, sprites, render, audio, {}} {}

    app::Options options;
    window::WindowOptions windowOptions;
    app::GamePlatform platform;
    engine::SdlWindow sdl;
    engine::SpriteLibrary sprites;
    engine::SdlDrawer drawer;
    engine::Engine engine;
    engine::PhysicsWorld physics;
    engine::RenderSystem render;
    engine::AudioSystem audio;
    engine::SdlEventMapper mapper;
    engine::WidgetTapTargets targets;
    Halvo::RootGamemodeServices services;
    window::WindowContext context;
    double lastFrameMs = 0;
    bool attached = false;
    bool ended = false;
};

WebGame::WebGame(const app::Options& options) : parts_(std::make_unique<Parts>(options)) {
    Parts& p = *parts_;
    engine::ProceduralArt::addAll(p.sprites);
    engine::ClipSynth::addAll(p.audio.clips());
    p.engine.addSystem(&p.render);
    p.engine.addSystem(&p.audio);
    p.engine.input().setScreenSize(p.sdl.drawableSize());
    p.engine.setService(&p.sprites);
    p.platform.attach(p.engine);
    p.attached = true;
    p.engine.setService<Halvo::GamemodeServices>(&p.services);
    if (options.seed)
        p.engine.random().reseed(*options.seed);
    window::installFeedback(p.context);
    if (options.benchmark) {
        window::setUpBenchmark(p.context, options);
    } else {
        app::registerRunnerScenes(p.engine);
        window::attachGameplayView(p.engine);
        p.engine.loadScene("startmenu");
    }
    p.lastFrameMs = emscripten_get_now();
}

WebGame::~WebGame() {
    Parts& p = *parts_;
    if (p.context.onClose)
        p.context.onClose();
    if (p.attached)
        p.platform.detach(p.engine);
    p.engine.removeSystem(&p.audio);
    p.engine.removeSystem(&p.render);
}

bool WebGame::frame() {
    Parts& p = *parts_;
    if (p.ended)
        return false;
    const double now = emscripten_get_now();
    // A tab in the background gets no frames: the first one back is not one huge step.
    const float dt = static_cast<float>(std::min((now - p.lastFrameMs) / 1000.0, 0.25));
    p.lastFrameMs = now;

    SDL_Event e;
    engine::WindowSignal signal;
    while (SDL_PollEvent(&e)) {
        if (auto ev = p.mapper.map(e, signal))
            p.engine.input().inject(*ev);
    }
    if (signal.resized) {
        p.mapper.setSizes(p.sdl.windowSize(), p.sdl.drawableSize());
        p.engine.input().setScreenSize(p.sdl.drawableSize());
    }
    p.engine.tick(dt);
    p.drawer.draw(p.render.drawList());
    SDL_RenderPresent(p.sdl.renderer());
    p.engine.clock().countRenderedFrame();
    engine::reportFirstFrame();
    if (!p.engine.quitRequested())
        return true;
    // Quitting: everything pending is written now, and the page is told.
    if (p.context.onClose) {
        p.context.onClose();
        p.context.onClose = nullptr;
    }
    p.platform.detach(p.engine);
    p.attached = false;
    p.ended = true;
    return false;
}

void WebGame::pressBack() {
    parts_->engine.input().inject(engine::InputEvent{engine::InputEvent::Type::BackKey, 0, {}});
}

std::string WebGame::exportSave() {
    std::ostringstream out, err;
    if (app::exportSave("-", parts_->platform, out, err) != 0)
        return {};
    return out.str();
}

std::optional<std::pair<float, float>> WebGame::widgetPoint(const std::string& path) const {
    const Parts& p = *parts_;
    if (!p.targets.pressable(path))
        return std::nullopt;
    auto point = p.targets.screenPointOf(path);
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
