/*
 * Paces frames against SDL's performance counter: a coarse sleep, then a spin to the exact
 * deadline. The first call sets the reference time and returns one nominal frame without waiting.
 */
#include "engine/sdl/FramePacer.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

FramePacer::FramePacer(double fps) {
    setTarget(fps);
}

void FramePacer::setTarget(double fps) {
    fps_ = std::clamp(fps, 1.0, 1000.0);
}

float FramePacer::waitNextFrame() {
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    std::uint64_t now = SDL_GetPerformanceCounter();
    if (last_ == 0) {
        last_ = now;
        return static_cast<float>(1.0 / fps_);
    }
    double frame = 1.0 / fps_;
    double elapsed = static_cast<double>(now - last_) / freq;
    double wait = frame - elapsed - carry_;
    if (wait > 0.002)
        SDL_Delay(static_cast<Uint32>((wait - 0.001) * 1000.0));
    // The last millisecond is spun, as sleeps overshoot by about that much.
    while (static_cast<double>(SDL_GetPerformanceCounter() - last_) / freq < frame - carry_) {
    }
    now = SDL_GetPerformanceCounter();
    double dt = static_cast<double>(now - last_) / freq;
    // Overshoot shortens the next wait: at 60 fps an 18.7 ms frame leaves 2 ms, so the next ends
    // after 14.7 ms.
    carry_ = std::clamp(dt - frame, 0.0, frame * 0.5);
    last_ = now;
    return static_cast<float>(std::min(dt, 0.25));
}

}  // namespace engine
