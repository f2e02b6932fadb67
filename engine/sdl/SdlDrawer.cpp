#include "engine/sdl/SdlDrawer.h"

#include <SDL.h>

#include <cmath>

namespace engine {
namespace {

// Adding a half rounds to nearest: 0.5 becomes 127.5, then 128. Clamping first keeps the cast in
// range.
Uint8 byte(float v) {
    return static_cast<Uint8>(clamp01(v) * 255.0f + 0.5f);
}

}  // namespace

SdlDrawer::SdlDrawer(SDL_Renderer* renderer, const SpriteLibrary* sprites,
                     const std::string& fontFile)
    : renderer_(renderer), textures_(renderer, sprites), text_(renderer, fontFile) {}

SdlDrawer::~SdlDrawer() = default;

void SdlDrawer::setClip(const DrawItem& item) {
    if (!item.clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const Rect& c = *item.clip;
    SDL_Rect r{static_cast<int>(std::floor(c.x)), static_cast<int>(std::floor(c.y)),
               static_cast<int>(std::ceil(c.w)), static_cast<int>(std::ceil(c.h))};
    // An empty clip would mean "no clip" to SDL; a one-pixel area off screen hides instead.
    if (r.w <= 0 || r.h <= 0)
        r = {-10, -10, 1, 1};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlDrawer::drawMesh(const DrawItem& item) {
    SDL_Texture* tex = item.sprite.empty() ? nullptr : textures_.get(item.sprite);
    if (!item.sprite.empty() && !tex)
        return;
    // One buffer for every mesh of every frame: it keeps its room, so drawing allocates nothing.
    std::vector<SDL_Vertex>& verts = vertices_;
    verts.clear();
    for (const auto& v : item.vertices) {
        verts.push_back({{v.position.x, v.position.y},
                         {byte(v.color.r), byte(v.color.g), byte(v.color.b), byte(v.color.a)},
                         {v.uv.x, v.uv.y}});
    }
    SDL_RenderGeometry(renderer_, tex, verts.data(), static_cast<int>(verts.size()),
                       item.indices.data(), static_cast<int>(item.indices.size()));
}

void SdlDrawer::draw(const DrawList& list) {
    Color bg = list.background();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, byte(bg.r), byte(bg.g), byte(bg.b), 255);
    SDL_RenderClear(renderer_);
    for (const auto& item : list.items()) {
        setClip(item);
        if (item.kind == DrawItem::Kind::Mesh) {
            drawMesh(item);
        } else {
            text_.draw(item);
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Ages the strip cache, so calling draw twice per frame halves a strip's lifetime.
    text_.endFrame();
}

}  // namespace engine
