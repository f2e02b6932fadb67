#pragma once

#include "engine/core/Math.h"

namespace engine {
class Engine;
}

namespace halvo::app {

/// The screen point under which a world point shows: the inverse of the engine's view, which
/// maps screen pixels to the world plane without perspective.
class ScreenMap {
public:
    /// The engine's view as it is now.
    static ScreenMap of(const engine::Engine& engine);

    /// `origin` is the world point at screen (0, 0); `perPixelX` and `perPixelY` the world
    /// steps of one pixel right and one pixel up.
    ScreenMap(engine::Vec2 origin, engine::Vec2 perPixelX, engine::Vec2 perPixelY);
    /// One world unit a pixel, the origin at the screen's corner.
    ScreenMap() = default;

    engine::Vec2 toScreen(engine::Vec2 world) const;

private:
    engine::Vec2 origin_, perPixelX_{1, 0}, perPixelY_{0, 1};
};

}  // namespace halvo::app
