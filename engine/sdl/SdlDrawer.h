#pragma once

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/sdl/SdlSpriteTextures.h"
#include "engine/sdl/SdlTextRenderer.h"

struct SDL_Renderer;
struct SDL_Vertex;

namespace engine {

/// Draws a frame's draw list on an SDL renderer: clears to the background colour, then each
/// mesh with its sprite texture and each text with the fonts. Not owning the renderer.
class SdlDrawer {
public:
    /// Throws FontError when no font can be found.
    SdlDrawer(SDL_Renderer* renderer, const SpriteLibrary* sprites, const std::string& fontFile);
    ~SdlDrawer();
    SdlDrawer(const SdlDrawer&) = delete;
    SdlDrawer& operator=(const SdlDrawer&) = delete;

    /// Draws the whole list into the back buffer (does not present).
    void draw(const DrawList& list);
    SdlTextRenderer& text() { return text_; }

private:
    void drawMesh(const DrawItem& item);
    void setClip(const DrawItem& item);

    SDL_Renderer* renderer_;
    SdlSpriteTextures textures_;
    SdlTextRenderer text_;
    std::vector<SDL_Vertex> vertices_;
};

}  // namespace engine
