// The anchor of the window frame: a bare SDL program that draws what the busy board draws, with
// no engine under it. It opens a window of the given size with the same renderer choice as the
// game, reads the board's last frame from LAYOUT (one line a quad, "q CX CY W H DEGREES", or a
// text, "t CX CY PX OUTLINE TEXT", in window pixels), makes one textured sprite and each text's
// textures once, then each frame clears, draws every quad (turned, tinted, blended) and every
// text (its outline first), and presents. An empty LAYOUT gives a bare window. Prints one line for
// the frame benchmark to read:
//   anchor WALL_MEDIAN WALL_P99 OVER_16_7_SHARE CPU_MEDIAN CPU_P99 PEAK_KB
// Usage: halvo_frame_anchor WIDTH HEIGHT LAYOUT FONT FRAMES
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "bench/frame/FrameClock.h"

namespace {

struct Args {
    int width, height, frames;
    std::string layout, font;
};

bool parse(int argc, char** argv, Args& a) {
    if (argc != 6)
        return false;
    a.width = std::atoi(argv[1]);
    a.height = std::atoi(argv[2]);
    a.layout = argv[3];
    a.font = argv[4];
    a.frames = std::atoi(argv[5]);
    return a.width > 0 && a.height > 0 && a.frames > 0;
}

// This process's own peak resident memory in kB, from /proc: the kernel's rusage would carry
// the size of the program that spawned it across the exec.
long highWaterKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6);
    }
    return 0;
}

struct Quad {
    SDL_FRect rect;
    double degrees;
};

struct Text {
    SDL_Texture* texture = nullptr;
    SDL_Texture* outline = nullptr;
    SDL_FRect rect, outlineRect;
};

struct Layout {
    std::vector<Quad> quads;
    std::vector<Text> texts;
};

// One font for each size and outline, as a program drawing texts of several sizes keeps them.
class Fonts {
public:
    explicit Fonts(std::string file) : file_(std::move(file)) {}
    ~Fonts() {
        for (auto& [key, font] : fonts_)
            TTF_CloseFont(font);
    }
    TTF_Font* get(int px, int outline) {
        TTF_Font*& f = fonts_[{px, outline}];
        if (!f) {
            f = TTF_OpenFont(file_.c_str(), px);
            if (f)
                TTF_SetFontOutline(f, outline);
        }
        return f;
    }

private:
    std::string file_;
    std::map<std::pair<int, int>, TTF_Font*> fonts_;
};

SDL_Texture* render(SDL_Renderer* renderer, TTF_Font* font, const std::string& text, SDL_FRect& at,
                    float cx, float cy) {
    SDL_Surface* surf = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surf)
        return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, surf);
    at = {cx - static_cast<float>(surf->w) / 2, cy - static_cast<float>(surf->h) / 2,
          static_cast<float>(surf->w), static_cast<float>(surf->h)};
    SDL_FreeSurface(surf);
    return t;
}

bool readLayout(const std::string& file, SDL_Renderer* renderer, Fonts& fonts, Layout& out) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string kind;
        float cx = 0, cy = 0;
        words >> kind >> cx >> cy;
        if (kind == "q") {
            float w = 0, h = 0;
            double degrees = 0;
            words >> w >> h >> degrees;
            out.quads.push_back({{cx - w / 2, cy - h / 2, w, h}, degrees});
        } else if (kind == "t") {
            int px = 0, outline = 0;
            words >> px >> outline;
            std::string text;
            std::getline(words >> std::ws, text);
            TTF_Font* font = fonts.get(std::max(px, 1), 0);
            if (!font || text.empty())
                continue;
            Text t;
            t.texture = render(renderer, font, text, t.rect, cx, cy);
            if (outline > 0)
                t.outline = render(renderer, fonts.get(std::max(px, 1), outline), text,
                                   t.outlineRect, cx, cy);
            out.texts.push_back(t);
        }
    }
    return static_cast<bool>(in) || in.eof();
}

// A white disc with a soft edge, 128 pixels a side, as the game's sprites are.
SDL_Texture* discTexture(SDL_Renderer* renderer) {
    constexpr int kSide = 128;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32);
    auto* px = static_cast<Uint32*>(s->pixels);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const float dx = static_cast<float>(x) - 63.5f, dy = static_cast<float>(y) - 63.5f;
            const float edge = 63.5f - SDL_sqrtf(dx * dx + dy * dy);
            const float a = edge < 0 ? 0 : edge > 1 ? 1 : edge;
            px[y * (s->pitch / 4) + x] =
                SDL_MapRGBA(s->format, 255, 255, 255, static_cast<Uint8>(a * 255));
        }
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
    SDL_FreeSurface(s);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    Args a{};
    if (!parse(argc, argv, a)) {
        std::fprintf(stderr, "usage: halvo_frame_anchor WIDTH HEIGHT LAYOUT FONT FRAMES\n");
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "halvo_frame_anchor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    SDL_Window* window = SDL_CreateWindow("anchor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          a.width, a.height, SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (window && !renderer)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        std::fprintf(stderr, "halvo_frame_anchor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Texture* disc = discTexture(renderer);
    Layout layout;
    {
        Fonts fonts(a.font);
        if (!readLayout(a.layout, renderer, fonts, layout)) {
            std::fprintf(stderr, "halvo_frame_anchor: cannot read '%s'\n", a.layout.c_str());
            return 1;
        }
    }
    bench::FrameClock clock;
    for (int f = 0; f < a.frames + bench::kFrameWarmUp; ++f) {
        clock.begin();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        SDL_SetRenderDrawColor(renderer, 20, 24, 40, 255);
        SDL_RenderClear(renderer);
        for (std::size_t i = 0; i < layout.quads.size(); ++i) {
            const Quad& q = layout.quads[i];
            SDL_SetTextureColorMod(disc, static_cast<Uint8>(80 + i * 13 % 170), 120, 200);
            SDL_RenderCopyExF(renderer, disc, nullptr, &q.rect, q.degrees + f, nullptr,
                              SDL_FLIP_NONE);
        }
        for (const Text& t : layout.texts) {
            if (t.outline) {
                SDL_SetTextureColorMod(t.outline, 20, 20, 30);
                SDL_RenderCopyF(renderer, t.outline, nullptr, &t.outlineRect);
            }
            SDL_SetTextureColorMod(t.texture, 250, 250, 250);
            SDL_RenderCopyF(renderer, t.texture, nullptr, &t.rect);
        }
        SDL_RenderPresent(renderer);
        if (f >= bench::kFrameWarmUp)
            clock.end();
    }
    const bench::FrameFigures figures = clock.figures();
    std::printf("anchor %.3f %.3f %.4f %.3f %.3f %ld\n", figures.wallMedian, figures.wallP99,
                figures.overBudgetShare, figures.cpuMedian, figures.cpuP99, highWaterKb());
    for (Text& t : layout.texts) {
        SDL_DestroyTexture(t.texture);
        if (t.outline)
            SDL_DestroyTexture(t.outline);
    }
    SDL_DestroyTexture(disc);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
