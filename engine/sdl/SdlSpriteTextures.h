#pragma once

#include <map>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SpriteLibrary;

/// The sprite library uploaded as textures, each once (again when the library changes), with
/// linear filtering and alpha blending. Neither the renderer nor the library is owned.
class SdlSpriteTextures {
public:
    SdlSpriteTextures(SDL_Renderer* renderer, const SpriteLibrary* library)
        : renderer_(renderer), library_(library) {}
    ~SdlSpriteTextures();
    SdlSpriteTextures(const SdlSpriteTextures&) = delete;
    SdlSpriteTextures& operator=(const SdlSpriteTextures&) = delete;

    /// The texture of a sprite, or null for an unknown name (logged once per name).
    SDL_Texture* get(const std::string& name);

private:
    void dropAll();

    SDL_Renderer* renderer_;
    const SpriteLibrary* library_;
    int uploadedVersion_ = -1;
    std::map<std::string, SDL_Texture*> textures_;
};

}  // namespace engine
