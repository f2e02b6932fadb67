// Frame CPU time of a busy board drawn in a 1080×1920 window: 100 stuck elements (disc, ring,
// number), their trails, floating scores, an interface with texts and fills, and a flash.
// Prints the median and the 99th percentile of the CPU time of one frame (update, draw list,
// drawing and presenting), in milliseconds; the update with the draw list's building is held
// to a goal, and the program exits 1 when it misses it. Run it under Xvfb:
// xvfb-run -a -s "-screen 0 1080x1920x24" halvo_frame_bench.
#include <fmt/format.h>
#include <ctime>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/render/Camera.h"
#include "engine/render/Palette.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Engine.h"
#include "engine/sdl/SdlDrawer.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Palette;
using engine::Vec2;
using engine::Vec3;

// Some counts below rest on this number: 100 elements fill eight rings of 12 and put 4 in a ninth,
// and every tenth one carries a trail, which makes 10 trails.
constexpr int kElements = 100;
// These frames are drawn like the others but not recorded, so first-use costs and the filling up
// of the trails stay out of the figures.
constexpr int kWarmUp = 60;
constexpr int kFrames = 600;
constexpr int kWidth = 1080, kHeight = 1920;  // a phone's portrait screen
constexpr double kUpdateGoalMs = 1.0;         // p99 of the update and the draw list

// The whole process (with the driver's drawing threads) or the game's own thread only.
double cpuMilliseconds(clockid_t clock) {
    // CPU time stands still while a thread sleeps, so waiting for the display is not counted. A
    // reading of 2 s and 500,000,000 ns gives 2000 + 500 = 2500 ms.
    timespec ts{};
    clock_gettime(clock, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

struct Percentiles {
    double median, p99;
};

// Takes a copy, so sorting leaves the caller's samples in frame order. There must be at least one
// sample. For 600 frames the median is the element at 300, the upper of the middle two, and the
// p99 index is 599 * 0.99 = 593.01, cut to 593, which leaves six slower frames above it.
Percentiles percentiles(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2],
            ms[static_cast<std::size_t>(static_cast<double>(ms.size() - 1) * 0.99)]};
}

void element(engine::Engine& e, GameObject* dock, int i) {
    // Rings of elements around the dock, each ring a little further out.
    int ring = i / 12, slot = i % 12;
    // Element 25 is in ring 2, slot 1: radius 1 + 0.62 * 2 = 2.24, angle 30 + 30 = 60 degrees. The
    // 15 degrees per ring shift each ring by half a slot against the one inside it.
    float radius = 1.0f + 0.62f * static_cast<float>(ring);
    Vec2 at = Vec2{radius, 0}.rotated(30.0f * slot + 15.0f * ring);
    // As a child of the dock, the element follows its rotation, so one turn of the dock moves all
    // 100 elements with their rings, numbers and trails.
    GameObject* o = e.createObject("bubble", dock);
    o->transform().setLocalPosition(Vec3{at, -1});
    // Six colours are used in turn, so the palette must hold at least six.
    Color c = Palette::elements()[static_cast<std::size_t>(i % 6)];
    o->addComponent<engine::SpriteRenderer>("disc", c, 2)->size = {0.6f, 0.6f};
    e.createObject("ring", o)->addComponent<engine::SpriteRenderer>("StickRing")->size = {0.66f,
                                                                                          0.66f};
    auto* t =
        e.createObject("n", o)->addComponent<engine::TextMesh>(std::to_string(i % 5 + 1), 0.34f);
    t->bold = true;
    t->outlineWidth = 0.03f;
    t->outlineColor = Palette::textOutline();
    if (i % 10 == 0) {
        auto* trail = e.createObject("trail", o)->addComponent<engine::ParticleEmitter>();
        trail->startColor = c;
        trail->emissionRate = 40;
    }
}

void hud(engine::Engine& e) {
    GameObject* root = e.createObject("Hud");
    root->addComponent<engine::Canvas>();
    for (int i = 0; i < 8; ++i) {
        GameObject* o = e.createObject("label", root);
        auto* rt = o->addComponent<engine::RectTransform>();
        // The labels are 60 apart and 50 high, which leaves gaps of 10; their offsets run from -40
        // to -460.
        rt->place({0.5f, 1}, {0, -40.0f - 60 * i}, {300, 50});
        o->addComponent<engine::UiImage>("panel", Palette::backgroundLight())->type =
            engine::UiImage::Type::Sliced;
        GameObject* to = e.createObject("text", o);
        to->addComponent<engine::RectTransform>()->stretch();
        to->addComponent<engine::UiText>(fmt::format("<b>Score</b> {}", 1000 * i), 28);
    }
    // Stretched over the whole canvas and made partly transparent through its group, so the flash
    // adds a blended fill of the full screen to each frame.
    GameObject* flash = e.createObject("flash", root);
    flash->addComponent<engine::RectTransform>()->stretch();
    flash->addComponent<engine::CanvasGroup>()->alpha = 0.3f;
    flash->addComponent<engine::UiImage>("white");
}

void floatingScores(engine::Engine& e) {
    for (int i = 0; i < 10; ++i) {
        // Created without a parent, so the scores stay in place while the board turns. Their x
        // runs from -2.0 to 1.6.
        GameObject* f = e.createObject("floating");
        f->transform().setPosition({-2.0f + 0.4f * i, 2.5f, -6});
        auto* t = f->addComponent<engine::TextMesh>(fmt::format("+{}", 10 * i), 0.4f);
        t->outlineWidth = 0.03f;
        t->sortingOrder = 10;
    }
}

}  // namespace

int main() {
    try {
        engine::WindowSettings settings;
        settings.width = kWidth;
        settings.height = kHeight;
        engine::SdlWindow window(settings);
        // Both the drawer and the render system are given a pointer to this library, so it is
        // declared before them and destroyed after them.
        engine::SpriteLibrary sprites;
        engine::ProceduralArt::addAll(sprites);
        engine::SdlDrawer drawer(window.renderer(), &sprites, "");
        engine::Engine e;
        engine::RenderSystem render(&sprites);
        e.addSystem(&render);
        // The size is asked of the window, not taken from the settings, because the drawable area
        // can differ from the size requested.
        e.input().setScreenSize(window.drawableSize());
        GameObject* cam = e.createObject("camera");
        cam->transform().setPosition({0, 0, -10});
        cam->addComponent<engine::Camera>()->orthographicSize = 4.26f;
        GameObject* dock = e.createObject("dock");
        dock->addComponent<engine::SpriteRenderer>("dock_circle")->size = {1.2f, 1.2f};
        for (int i = 0; i < kElements; ++i)
            element(e, dock, i);
        hud(e);
        floatingScores(e);
        std::vector<double> process, thread, game;
        for (int f = 0; f < kWarmUp + kFrames; ++f) {
            // The process clock is read first and, at the end of the frame, before the thread
            // clock. It also counts the work of other threads, such as those of a software
            // renderer.
            double p0 = cpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
            double t0 = cpuMilliseconds(CLOCK_THREAD_CPUTIME_ID);
            // Turning the dock in every frame changes the positions of all its elements, so no
            // frame is measured with the board at rest.
            dock->transform().rotate(1);
            // A fixed time step keeps the simulated work independent of how fast the machine
            // draws: the 660 frames cover 11 seconds of game time.
            e.tick(1.0f / 60);
            // Read before the drawing starts, so t1 - t0 holds the turn and the tick alone; this
            // is the figure held to the goal.
            double t1 = cpuMilliseconds(CLOCK_THREAD_CPUTIME_ID);
            drawer.draw(render.drawList());
            SDL_RenderPresent(window.renderer());
            if (f >= kWarmUp) {
                process.push_back(cpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID) - p0);
                thread.push_back(cpuMilliseconds(CLOCK_THREAD_CPUTIME_ID) - t0);
                game.push_back(t1 - t0);
            }
        }
        const engine::Vec2 drawn = window.drawableSize();
        std::printf("frame/busy-board: %zu draw items, %s renderer, %.0fx%.0f pixels, %d frames\n",
                    render.drawList().size(), window.rendererName().c_str(), drawn.x, drawn.y,
                    kFrames);
        for (auto [name, v] :
             {std::pair{"whole process", &process}, std::pair{"game thread", &thread},
              std::pair{"update and draw list", &game}}) {
            Percentiles p = percentiles(*v);
            std::printf("frame/busy-board %s cpu ms: median %.3f, p99 %.3f\n", name, p.median,
                        p.p99);
        }
        // The render system is declared after the engine and so destroyed first. It is taken out
        // here, or the engine would still hold its address while being destroyed.
        e.removeSystem(&render);
        // Only this p99 decides the exit code; the process and thread figures are printed for
        // information.
        const double updateP99 = percentiles(game).p99;
        const bool met = updateP99 <= kUpdateGoalMs;
        std::printf("frame/busy-board update and draw list p99 %.3f ms  [goal <= %g: %s]\n",
                    updateP99, kUpdateGoalMs, met ? "pass" : "MISS");
        return met ? 0 : 1;
    } catch (const std::exception& ex) {
        std::fprintf(stderr, "halvo_frame_bench: %s\n", ex.what());
        return 1;
    }
}
