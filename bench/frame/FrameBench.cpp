// The drawn frame: a busy board (100 stuck elements with disc, ring and number, their trails,
// floating scores, an interface with texts and fills, and a flash) in a window of 540×960 and
// of 1080×1920. Every frame is timed whole (update, draw, present), in wall time and in the
// CPU time of the whole process, beside an anchor run in the same go: halvo_frame_anchor, a
// bare SDL program drawing as many textured quads and texts at the same sizes. Goals: the whole
// frame ≤ 1.5 × the anchor's, frames over 16.7 ms ≤ 1 %, the update with the draw list's
// building p99 ≤ 1 ms, and the game's own window (its benchmark match) peaking at ≤ 1.5 × the
// anchor's memory. Exits 1 when a goal is missed. Run it under Xvfb:
// xvfb-run -a -s "-screen 0 1200x2000x24" halvo_frame_bench [--csv=FILE]; with --csv the
// figures are added to the harness's results file.
#include <fmt/format.h>
#include <ctime>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <SDL.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>

#include "bench/CsvField.h"
#include "bench/frame/FrameClock.h"

#include "engine/render/Camera.h"
#include "engine/render/Palette.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Engine.h"
#include "engine/sdl/FontLocator.h"
#include "engine/sdl/SdlDrawer.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace {

using bench::csvField;

using engine::Color;
using engine::GameObject;
using engine::Palette;
using engine::Vec2;
using engine::Vec3;

constexpr int kElements = 100;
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

// What the board drew in its last frame, written for the anchor to draw the same: each quad
// (centre, size, turn) and each text (centre, font pixels, outline, letters).
struct DrawnCounts {
    int quads = 0, texts = 0;
};

DrawnCounts writeLayout(const engine::DrawList& list, const std::string& file) {
    DrawnCounts c;
    std::ofstream out(file);
    for (const engine::DrawItem& item : list.items()) {
        if (item.kind == engine::DrawItem::Kind::Text) {
            std::string letters;
            for (const engine::TextRun& run : item.runs)
                letters += run.text;
            std::replace(letters.begin(), letters.end(), '\n', ' ');
            out << fmt::format("t {} {} {} {} {}\n", item.origin.x, item.origin.y,
                               std::lround(item.fontPixels), std::lround(item.outlinePixels),
                               letters);
            ++c.texts;
            continue;
        }
        // Every four corners of a mesh make one quad (particles come as many in one mesh):
        // top left, top right, bottom right, bottom left.
        for (std::size_t v = 0; v + 3 < item.vertices.size(); v += 4) {
            const Vec2 tl = item.vertices[v].position, tr = item.vertices[v + 1].position;
            const Vec2 br = item.vertices[v + 2].position, bl = item.vertices[v + 3].position;
            const Vec2 centre = (tl + tr + br + bl) * 0.25f;
            const double degrees = std::atan2(tr.y - tl.y, tr.x - tl.x) * 180 / engine::kPi;
            out << fmt::format("q {} {} {} {} {}\n", centre.x, centre.y, (tr - tl).length(),
                               (bl - tl).length(), degrees);
            ++c.quads;
        }
    }
    return c;
}

struct Child {
    int exitCode = -1;
    std::string out;
    long peakKb = 0;
    double cpuSeconds = 0;  // user and system, every thread of it
};

// The high-water mark of a process's resident memory, in kB (0 when it cannot be read). Read
// from /proc rather than from the kernel's rusage: a spawned child starts from its parent's
// address space, and rusage carries that size across the exec.
long highWaterKb(pid_t pid) {
    std::ifstream status(fmt::format("/proc/{}/status", pid));
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6);
    }
    return 0;
}

// Runs a program to its end with its standard output captured, watching its peak resident
// memory every few milliseconds while it runs.
Child runChild(const std::vector<std::string>& args) {
    Child c;
    int fds[2];
    if (pipe(fds) != 0)
        return c;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        return c;
    }
    char buffer[4096];
    for (;;) {
        pollfd ready{fds[0], POLLIN, 0};
        if (::poll(&ready, 1, 20) == 0) {
            c.peakKb = std::max(c.peakKb, highWaterKb(pid));
            continue;
        }
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        c.out.append(buffer, static_cast<std::size_t>(n));
    }
    close(fds[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    c.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    c.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    return c;
}

std::string besideThisProgram(const std::string& relative) {
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (self.parent_path() / relative).lexically_normal().string();
}

// Every figure of the run, printed as it comes and written to the harness's CSV at the end.
struct Row {
    std::string name;
    double value;
    std::string unit;
    std::optional<double> goal;  // at most
    std::string note;
};
std::vector<Row>& rows() {
    static std::vector<Row> all;
    return all;
}

bool report(const std::string& name, double value, const char* unit, std::optional<double> goal,
            const std::string& note) {
    const bool met = !goal || value <= *goal;
    std::string line = fmt::format("{} {:.3f} {}", name, value, unit);
    if (goal)
        line += fmt::format("  [goal <= {:g}: {}]", *goal, met ? "pass" : "MISS");
    if (!note.empty())
        line += fmt::format("  ({})", note);
    std::printf("%s\n", line.c_str());
    rows().push_back({name, value, unit, goal, note});
    return met;
}

// Appends the rows to the harness's results file, in its columns.
bool appendCsv(const std::string& path) {
    std::ofstream csv(path, std::ios::app);
    for (const Row& r : rows()) {
        const std::string goal = r.goal ? fmt::format("<= {:g}", *r.goal) : "";
        const std::string result = r.goal ? (r.value <= *r.goal ? "pass" : "MISS") : "";
        csv << fmt::format("{},{:.4f},{},{},{},{}\n", r.name, r.value, csvField(r.unit), goal,
                           result, csvField(r.note));
    }
    return static_cast<bool>(csv.flush());
}

struct BoardRun {
    bench::FrameFigures whole;
    double updateP99 = 0;
    std::size_t items = 0;
    DrawnCounts drawn;
    std::string renderer;
};

// The busy board in a window of this size: every frame timed whole (update, draw, present).
BoardRun runBoard(int width, int height, const std::string& layoutFile) {
    engine::WindowSettings settings;
    settings.width = width;
    settings.height = height;
    engine::SdlWindow window(settings);
    engine::SpriteLibrary sprites;
    engine::ProceduralArt::addAll(sprites);
    engine::SdlDrawer drawer(window.renderer(), &sprites, "");
    engine::Engine e;
    engine::RenderSystem render(&sprites);
    e.addSystem(&render);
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
    bench::FrameClock clock;
    std::vector<double> game;
    for (int f = 0; f < bench::kFrameWarmUp + kFrames; ++f) {
        clock.begin();
        const double t0 = cpuMilliseconds(CLOCK_THREAD_CPUTIME_ID);
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
        dock->transform().rotate(1);
        e.tick(1.0f / 60);
        const double t1 = cpuMilliseconds(CLOCK_THREAD_CPUTIME_ID);
        drawer.draw(render.drawList());
        SDL_RenderPresent(window.renderer());
        if (f >= bench::kFrameWarmUp) {
            clock.end();
            game.push_back(t1 - t0);
        }
    }
    BoardRun run;
    run.whole = clock.figures();
    run.updateP99 = percentiles(game).p99;
    run.items = render.drawList().size();
    run.drawn = writeLayout(render.drawList(), layoutFile);
    run.renderer = window.rendererName();
    e.removeSystem(&render);
    return run;
}

// The bare SDL program drawing the same quads and texts (an empty layout: a bare window), in
// a process of its own.
std::optional<std::array<double, 6>> runAnchor(int width, int height, const std::string& layout) {
    const Child c = runChild({besideThisProgram("halvo_frame_anchor"), std::to_string(width),
                              std::to_string(height), layout,
                              engine::FontLocator::find(false, false), std::to_string(kFrames)});
    std::array<double, 6> v{};
    if (c.exitCode != 0 || std::sscanf(c.out.c_str(), "anchor %lf %lf %lf %lf %lf %lf", &v[0],
                                       &v[1], &v[2], &v[3], &v[4], &v[5]) != 6)
        return std::nullopt;
    return v;
}

constexpr int kGameWindowSeconds = 8;

// The game's own window on its benchmark match at its own pace, for its peak memory and what
// its process spends a second.
Child gameWindow(int width, int height) {
    const std::string data = fmt::format("/tmp/halvo-frame-bench-{}-data", getpid());
    const Child c = runChild({besideThisProgram("../../app/halvo"), "--mode", "Benchmark",
                              "--seconds", std::to_string(kGameWindowSeconds), "--size",
                              fmt::format("{}x{}", width, height), "--data-dir", data});
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    return c;
}

bool measureSize(int width, int height) {
    const std::string size = fmt::format("{}x{}", width, height);
    const std::string folder = fmt::format("/tmp/halvo-frame-bench-{}", getpid());
    std::filesystem::create_directories(folder);
    const std::string layout = folder + "/board.txt", blank = folder + "/blank.txt";
    std::ofstream{blank};
    const BoardRun board = runBoard(width, height, layout);
    std::printf("frame/%s: %zu draw items (%d quads, %d texts), %s renderer, %d frames\n",
                size.c_str(), board.items, board.drawn.quads, board.drawn.texts,
                board.renderer.c_str(), kFrames);
    const std::string f = "frame/" + size + "/";
    report(f + "whole_frame_wall_median", board.whole.wallMedian, "ms", std::nullopt,
           "update, draw and present, wall time");
    report(f + "whole_frame_wall_p99", board.whole.wallP99, "ms", std::nullopt, "");
    report(f + "process_cpu_median", board.whole.cpuMedian, "ms", std::nullopt,
           "CPU time of the whole process per frame, driver threads included");
    report(f + "process_cpu_p99", board.whole.cpuP99, "ms", std::nullopt, "");
    bool met = report(f + "update_and_draw_list_p99", board.updateP99, "ms", kUpdateGoalMs,
                      "the game thread's CPU time");
    met = report(f + "frames_over_16_7ms", 100 * board.whole.overBudgetShare, "%", 1.0,
                 "a 60 Hz refresh missed") &&
          met;
    const auto anchor = runAnchor(width, height, layout);
    const auto bare = runAnchor(width, height, blank);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    if (!anchor || !bare) {
        std::printf("frame/%s anchor FAILED (halvo_frame_anchor gave no figures)\n", size.c_str());
        return false;
    }
    const auto& a = *anchor;
    report(f + "anchor_wall_median", a[0], "ms", std::nullopt,
           "bare SDL drawing the same quads and texts");
    report(f + "anchor_wall_p99", a[1], "ms", std::nullopt, "");
    report(f + "anchor_process_cpu_median", a[3], "ms", std::nullopt, "");
    report(f + "anchor_frames_over_16_7ms", 100 * a[2], "%", std::nullopt,
           "the same machine's share for bare SDL");
    met = report(f + "whole_frame_over_anchor", board.whole.wallMedian / std::max(a[0], 1e-3),
                 "ratio", 1.5, fmt::format("wall medians, anchor {:.3f} ms", a[0])) &&
          met;
    met = report(f + "process_cpu_over_anchor", board.whole.cpuMedian / std::max(a[3], 1e-3),
                 "ratio", 1.5, fmt::format("CPU medians, anchor {:.3f} ms", a[3])) &&
          met;
    const Child window = gameWindow(width, height);
    if (window.exitCode != 0) {
        std::printf("frame/%s game window FAILED (halvo did not run)\n", size.c_str());
        return false;
    }
    const long game = window.peakKb;
    report(f + "game_window_peak", static_cast<double>(game) / 1024, "MB", std::nullopt,
           fmt::format("halvo --mode Benchmark, {} s", kGameWindowSeconds));
    report(f + "game_window_cpu_per_second", window.cpuSeconds / kGameWindowSeconds, "s/s",
           std::nullopt, "CPU time of the game's process per second at 60 frames a second");
    report(f + "anchor_window_peak", a[5] / 1024, "MB", std::nullopt, "bare SDL drawing the board");
    report(f + "empty_window_peak", (*bare)[5] / 1024, "MB", std::nullopt,
           "bare SDL window drawing nothing");
    met =
        report(f + "game_window_peak_over_anchor", static_cast<double>(game) / std::max(a[5], 1.0),
               "ratio", 1.5, "peak resident memory") &&
        met;
    return met;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        std::string csv;
        for (int i = 1; i < argc; ++i) {
            const std::string arg = argv[i];
            if (arg.rfind("--csv=", 0) == 0)
                csv = arg.substr(6);
        }
        bool met = true;
        for (auto [w, h] : {std::pair{540, 960}, std::pair{1080, 1920}})
            met = measureSize(w, h) && met;
        if (!csv.empty() && !appendCsv(csv)) {
            std::fprintf(stderr, "halvo_frame_bench: cannot write %s\n", csv.c_str());
            return 1;
        }
        return met ? 0 : 1;
    } catch (const std::exception& ex) {
        std::fprintf(stderr, "halvo_frame_bench: %s\n", ex.what());
        return 1;
    }
}
