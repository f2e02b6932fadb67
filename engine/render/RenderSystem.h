#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/EngineSystem.h"

namespace engine {

class Renderer;
class SpriteLibrary;

/// Each frame, after late update and tweens: decides which world renderers lie inside the main
/// camera's view (firing Component::onBecameVisible on every component of a renderer's object
/// the first frame it comes into view after being out of it), and builds the frame's draw list
/// (world renderers in draw order, then window-space canvases). It draws nothing itself: the
/// window backend draws the list, and headless runs may switch list building off and keep only
/// the visibility. Register it with Engine::addSystem; it must outlive that registration.
class RenderSystem : public EngineSystem {
public:
    /// `sprites` gives sprite sizes and is handed to the backend; not owned, may be null.
    explicit RenderSystem(const SpriteLibrary* sprites = nullptr) : sprites_(sprites) {}

    void setSprites(const SpriteLibrary* sprites) { sprites_ = sprites; }
    const SpriteLibrary* sprites() const { return sprites_; }
    /// Off: only visibility is computed (headless). On by default.
    void setBuildDrawList(bool on) { buildList_ = on; }
    /// The last frame's drawing.
    const DrawList& drawList() const { return list_; }

    void render(Engine& engine) override;

private:
    void updateVisibility(Renderer& r, bool inView);

    const SpriteLibrary* sprites_;
    DrawList list_;
    bool buildList_ = true;
};

}  // namespace engine
