/*
 * Copies the renderer's current output into a surface in memory, makes it opaque and writes it out
 * as a PNG. Each failure goes through one helper that fills in the optional reason and returns
 * false, and the steps after the surface exists free it on the way out.
 */
#include "engine/sdl/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

namespace engine {

bool Screenshot::save(SDL_Renderer* renderer, const std::string& path, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error)
            *error = why;
        return false;
    };
    if (path.empty())
        return fail("no file name");
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        return fail(std::string("no drawing surface: ") + SDL_GetError());
    }
    // RGBA32 names a byte order, not an integer layout, so alpha is the fourth byte of a pixel on
    // every platform; the loop below relies on that.
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surf)
        return fail(SDL_GetError());
    bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surf->pixels,
                                   surf->pitch) == 0;
    if (!ok) {
        SDL_FreeSurface(surf);
        return fail(std::string("cannot read the pixels: ") + SDL_GetError());
    }
    // The window is opaque: keep the alpha channel out of the picture.
    auto* px = static_cast<Uint8*>(surf->pixels);
    // Rows are stepped by pitch because a surface may pad them.
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            px[y * surf->pitch + x * 4 + 3] = 255;
    }
    std::string tmp = path + ".part";
    ok = IMG_SavePNG(surf, tmp.c_str()) == 0;
    SDL_FreeSurface(surf);
    if (!ok) {
        std::remove(tmp.c_str());
        return fail(std::string("cannot write '") + path + "': " + IMG_GetError());
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::remove(tmp.c_str());
        return fail("cannot move the picture into place at '" + path + "'");
    }
    return true;
}

}  // namespace engine
