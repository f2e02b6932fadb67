#pragma once

// Drawing with the window's own drawers but no window: SDL's software renderer on a picture in
// memory, for tests that check pixels.

#include <SDL.h>

#include <memory>

namespace window_test {

/// An RGBA picture of `width` × `height` and a software renderer drawing into it.
class SoftwareCanvas {
public:
    SoftwareCanvas(int width, int height)
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer_(surface_ ? SDL_CreateSoftwareRenderer(surface_.get()) : nullptr) {}

    /// Null when SDL could not make the picture or its renderer.
    SDL_Renderer* renderer() const { return renderer_.get(); }
    const SDL_Surface& surface() const { return *surface_; }

private:
    struct SurfaceFree {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    struct RendererFree {
        void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    };
    std::unique_ptr<SDL_Surface, SurfaceFree> surface_;
    std::unique_ptr<SDL_Renderer, RendererFree> renderer_;  // after the surface it draws on
};

}  // namespace window_test
