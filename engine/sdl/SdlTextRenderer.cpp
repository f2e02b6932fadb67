#include "engine/sdl/SdlTextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/sdl/FontLocator.h"

namespace engine {
namespace {

// Bit flags whose sum, 0 to 3, is the style number and the index into files_ and synthetic_.
constexpr int kBold = 1, kItalic = 2;

// Sizes snap to a ladder of about 8% steps, so a growing text opens a handful of fonts, not
// one per frame; the strip is then scaled to the exact size.
int snapSize(float px) {
    // For 21 px the nearest step is 40, and 1.08^40 is about 21.7, so the font opens at 22 and
    // draw scales it by 21/22. The clamp also keeps the logarithm away from zero and negative
    // sizes.
    float clamped = std::clamp(px, 4.0f, 400.0f);
    float step = std::round(std::log(clamped) / std::log(1.08f));
    return std::max(4, static_cast<int>(std::round(std::pow(1.08f, step))));
}

// A stretch of text on one line with one style and colour, the unit that is rendered and cached.
struct Piece {
    std::string text;
    int style;
    Color color;
};

std::vector<std::vector<Piece>> splitLines(const TextRuns& runs) {
    std::vector<std::vector<Piece>> lines(1);
    for (const auto& run : runs) {
        int style = (run.bold ? kBold : 0) | (run.italic ? kItalic : 0);
        std::size_t start = 0;
        while (start <= run.text.size()) {
            std::size_t nl = run.text.find('\n', start);
            std::string part = run.text.substr(start, nl == std::string::npos ? nl : nl - start);
            if (!part.empty())
                lines.back().push_back({part, style, run.color});
            if (nl == std::string::npos)
                break;
            lines.emplace_back();
            start = nl + 1;
        }
    }
    // A space before a line break takes no room: it would pull a centred line off centre.
    for (auto& line : lines) {
        while (!line.empty()) {
            std::string& last = line.back().text;
            last.erase(last.find_last_not_of(' ') + 1);
            if (!last.empty())
                break;
            line.pop_back();
        }
    }
    return lines;
}

}  // namespace

SdlTextRenderer::SdlTextRenderer(SDL_Renderer* renderer, const std::string& fontFile)
    : renderer_(renderer) {
    files_[0] = FontLocator::find(false, false, fontFile);
    // A chosen file serves every style; the system's own bold and italic faces are used
    // otherwise, with SDL_ttf's drawn styles when fontconfig gives the regular face again.
    for (int s = 1; s < 4; ++s) {
        files_[s] = fontFile.empty() ? FontLocator::find(s & kBold, s & kItalic) : files_[0];
        synthetic_[s] = files_[s] == files_[0];
    }
    // Opening one small font now turns an unusable file into an exception at start-up instead of
    // missing text later.
    if (!font(0, 16, 0))
        throw FontError("the font file '" + files_[0] + "' cannot be opened");
}

// Has to run while the renderer and SDL_ttf are still up, so this object must be destroyed before
// the window that owns both.
SdlTextRenderer::~SdlTextRenderer() {
    for (auto& [k, s] : strips_)
        SDL_DestroyTexture(s.texture);
    for (auto& [k, f] : fonts_)
        TTF_CloseFont(f);
}

// Style and outline are settings on the open font itself, so each combination with a size gets its
// own handle. A failure is stored as null, which keeps it from being retried and logged for every
// piece of text.
TTF_Font* SdlTextRenderer::font(int style, int size, int outline) {
    FontKey key{style, size, outline};
    if (auto it = fonts_.find(key); it != fonts_.end())
        return it->second;
    TTF_Font* f = TTF_OpenFont(files_[style].c_str(), size);
    if (!f && style != 0)
        f = TTF_OpenFont(files_[0].c_str(), size);
    if (!f) {
        Log::error("cannot open font '{}': {}", files_[style], TTF_GetError());
        fonts_[key] = nullptr;
        return nullptr;
    }
    if (synthetic_[style]) {
        TTF_SetFontStyle(
            f, ((style & kBold) ? TTF_STYLE_BOLD : 0) | ((style & kItalic) ? TTF_STYLE_ITALIC : 0));
    }
    TTF_SetFontOutline(f, outline);
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    fonts_[key] = f;
    return f;
}

SdlTextRenderer::Strip* SdlTextRenderer::strip(const std::string& text, int style, int size,
                                               int outline) {
    auto key = std::make_tuple(text, style, size, outline);
    if (auto it = strips_.find(key); it != strips_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    TTF_Font* f = font(style, size, outline);
    if (!f)
        return nullptr;
    SDL_Surface* surf = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surf)
        return nullptr;
    Strip s;
    s.texture = SDL_CreateTextureFromSurface(renderer_, surf);
    s.w = surf->w;
    s.h = surf->h;
    s.lastUsed = frame_;
    SDL_FreeSurface(surf);
    if (!s.texture)
        return nullptr;
    SDL_SetTextureBlendMode(s.texture, SDL_BLENDMODE_BLEND);
    // A strip is drawn a few per cent larger or smaller than its font size: nearest sampling
    // would double or drop whole pixel columns of the glyphs.
    SDL_SetTextureScaleMode(s.texture, SDL_ScaleModeLinear);
    return &strips_.emplace(key, s).first->second;
}

void SdlTextRenderer::draw(const DrawItem& item) {
    int size = snapSize(item.fontPixels);
    float k = item.fontPixels / static_cast<float>(size);
    // The outline is measured in font pixels before scaling, hence the division by k. At 21 px, k
    // is about 0.95 and a 2 px outline gives 2.6, cut to 2. Widths under half a pixel draw none.
    int outline = item.outlinePixels >= 0.5f
                      ? std::max(1, static_cast<int>(item.outlinePixels / k + 0.5f))
                      : 0;
    auto lines = splitLines(item.runs);
    TTF_Font* base = font(0, size, 0);
    if (!base)
        return;
    float lineH = static_cast<float>(TTF_FontLineSkip(base)) * k;
    std::vector<float> widths;
    float boxW = 0;
    // Alignment and pivot need the full box, so all lines are measured before anything is drawn.
    // The strips made here are reused below.
    for (const auto& line : lines) {
        float w = 0;
        for (const auto& p : line) {
            if (Strip* s = strip(p.text, p.style, size, 0))
                w += static_cast<float>(s->w) * k;
        }
        widths.push_back(w);
        boxW = std::max(boxW, w);
    }
    float boxH = lineH * static_cast<float>(lines.size());
    // The pivot is a fraction of the box: a 200x60 box with pivot (0.5, 0.5) and origin (300, 400)
    // starts at (200, 370).
    Vec2 topLeft{item.origin.x - item.pivot.x * boxW, item.origin.y - item.pivot.y * boxH};
    float oPx = static_cast<float>(outline) * k;
    // An outlined strip has a border around its glyphs, so it is moved left and up by that border
    // to line up with the fill.
    auto blit = [&](Strip* s, float x, float y, Color c, float grow) {
        SDL_FRect dst{x - grow, y - grow, static_cast<float>(s->w) * k,
                      static_cast<float>(s->h) * k};
        // SDL takes the rotation centre relative to the target rectangle. Using the item's origin
        // for each strip makes the text turn as one block.
        SDL_FPoint centre{item.origin.x - dst.x, item.origin.y - dst.y};
        SDL_SetTextureColorMod(s->texture, static_cast<Uint8>(clamp01(c.r) * 255),
                               static_cast<Uint8>(clamp01(c.g) * 255),
                               static_cast<Uint8>(clamp01(c.b) * 255));
        SDL_SetTextureAlphaMod(s->texture, static_cast<Uint8>(clamp01(c.a) * 255));
        SDL_RenderCopyExF(renderer_, s->texture, nullptr, &dst, -item.rotation, &centre,
                          SDL_FLIP_NONE);
    };
    // Pass 0 draws all outlines and pass 1 all fills, so an outline cannot cover a neighbouring
    // piece's letters. Without an outline the first pass is skipped.
    for (int pass = outline > 0 ? 0 : 1; pass < 2; ++pass) {
        for (std::size_t li = 0; li < lines.size(); ++li) {
            float x = topLeft.x;
            if (item.align == TextAlign::Center)
                x += (boxW - widths[li]) * 0.5f;
            if (item.align == TextAlign::Right)
                x += boxW - widths[li];
            float y = topLeft.y + lineH * static_cast<float>(li);
            for (const auto& p : lines[li]) {
                // The outline pass needs the fill strip too, because its width advances x. A piece
                // without one takes no room, just as in the measuring loop.
                Strip* fill = strip(p.text, p.style, size, 0);
                if (!fill)
                    continue;
                Color tint{p.color.r * item.tint.r, p.color.g * item.tint.g,
                           p.color.b * item.tint.b, p.color.a * item.tint.a};
                if (pass == 0) {
                    Color oc = item.outlineColor;
                    // The outline fades with its text: a tint alpha of 0.5 halves it as well.
                    oc.a *= tint.a;
                    if (Strip* o = strip(p.text, p.style, size, outline))
                        blit(o, x, y, oc, oPx);
                } else {
                    blit(fill, x, y, tint, 0);
                }
                x += static_cast<float>(fill->w) * k;
            }
        }
    }
}

void SdlTextRenderer::endFrame() {
    ++frame_;
    for (auto it = strips_.begin(); it != strips_.end();) {
        // A strip goes after more than 120 frames without use, about two seconds at 60 fps.
        if (frame_ - it->second.lastUsed > 120) {
            SDL_DestroyTexture(it->second.texture);
            it = strips_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
