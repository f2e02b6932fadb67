/*
 * Uploads sprites on first use and serves them from a map by name afterwards. Before each lookup
 * the library's version is compared with the uploaded one, and a difference empties the whole map.
 */
#include "engine/sdl/SdlSpriteTextures.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {

// Has to run before the renderer is destroyed, because SDL frees a renderer's textures along with
// it.
SdlSpriteTextures::~SdlSpriteTextures() {
    dropAll();
}

void SdlSpriteTextures::dropAll() {
    for (auto& [name, t] : textures_) {
        if (t)
            SDL_DestroyTexture(t);
    }
    textures_.clear();
}

SDL_Texture* SdlSpriteTextures::get(const std::string& name) {
    if (!library_)
        return nullptr;
    // Pointers returned earlier dangle after this, so callers should fetch a texture for each use
    // and not keep it.
    if (library_->version() != uploadedVersion_) {
        dropAll();
        uploadedVersion_ = library_->version();
    }
    if (auto it = textures_.find(name); it != textures_.end())
        return it->second;
    SDL_Texture* tex = nullptr;
    if (const Sprite* s = library_->find(name)) {
        const Image& img = s->image;
        tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                img.width(), img.height());
        if (tex) {
            // The row length is width times four: the pixels are tightly packed, four bytes each.
            SDL_UpdateTexture(tex, nullptr, img.pixels().data(), img.width() * 4);
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
        } else {
            Log::error("cannot upload sprite '{}': {}", name, SDL_GetError());
        }
    } else {
        Log::warning("unknown sprite '{}' is not drawn", name);
    }
    textures_[name] = tex;  // also remembers a failure, so it is reported once
    return tex;
}

}  // namespace engine
