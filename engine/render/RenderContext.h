#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Rect.h"

namespace engine {

class Camera;
class SpriteLibrary;

/// What a renderer needs to add its drawing for one frame: the list, the camera's mapping from
/// world units to window pixels, the screen size and the sprite pictures (may be null headless).
struct RenderContext {
    DrawList& list;
    const Camera* camera = nullptr;
    Vec2 screen;
    const SpriteLibrary* sprites = nullptr;

    /// Window pixels (origin top left, y down) of a world point; needs a camera.
    Vec2 toWindow(Vec2 world) const;
    /// Window pixels per world unit (0 without a camera).
    float pixelsPerUnit() const;
};

}  // namespace engine
