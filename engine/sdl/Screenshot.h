#pragma once

#include <string>

struct SDL_Renderer;

namespace engine {

/// Saves what the renderer has drawn so far to a PNG file. Call it after drawing and BEFORE
/// presenting: afterwards the back buffer's content is undefined.
class Screenshot {
public:
    /// Writes `path` (through a temporary file renamed into place, so a failure never leaves a
    /// half-written picture over an old one). Returns false, with the reason in `error`, when it
    /// cannot.
    static bool save(SDL_Renderer* renderer, const std::string& path, std::string* error = nullptr);
};

}  // namespace engine
