#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/Math.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

/// The window could not be opened (no display, no renderer at all).
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// How to open the window.
struct WindowSettings {
    std::string title = "Halvo";
    int width = 540, height = 960;  // window points
    bool fullscreen = false;
};

/// The game window and its renderer: resizable, high-DPI aware, accelerated when the driver
/// offers it and software otherwise (the dummy video driver has no accelerated renderer).
/// Vertical sync stays off; the frame pacer keeps the rate. Owns SDL's video, TTF and image
/// start-up for its lifetime; only one may exist at a time.
class SdlWindow {
public:
    /// Opens the window; throws WindowError when it cannot.
    explicit SdlWindow(const WindowSettings& settings);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    /// Size of the drawing surface in pixels (larger than the window on high-DPI screens).
    Vec2 drawableSize() const;
    /// Size of the window in points, as mouse events report positions.
    Vec2 windowSize() const;
    /// True when the renderer is the software one.
    bool software() const { return software_; }
    const std::string& rendererName() const { return rendererName_; }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool software_ = false;
    std::string rendererName_;
};

}  // namespace engine
