#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/render/Rect.h"
#include "engine/render/RenderContext.h"
#include "engine/scene/Component.h"

namespace engine {

/// Base of everything drawn: sprites, world texts, particles and interface canvases. While
/// enabled it is known to the render system, which sorts by `sortingOrder`, then by depth (a
/// larger z is farther and drawn first), then by the order renderers were first enabled.
class Renderer : public Component {
public:
    int sortingOrder = 0;

    /// The world rectangle this renderer covers, for visibility (world renderers only).
    virtual Rect worldBounds(const RenderContext& ctx) const = 0;
    /// Adds this renderer's drawing to the frame. Called only while active and enabled.
    virtual void draw(RenderContext& ctx) = 0;
    /// True for renderers drawn in window space over the world (interface canvases): they are
    /// never culled and never fire visibility hooks.
    virtual bool screenSpace() const { return false; }

    /// Whether it lay inside the camera view at the last rendered or computed frame.
    bool isVisible() const { return visible_; }

    void onEnable() final;
    void onDisable() final;

protected:
    /// Hooks for subclasses, since the enable hooks above keep the registration.
    virtual void rendererEnabled() {}
    virtual void rendererDisabled() {}

private:
    friend class RenderSystem;
    friend class RendererRegistry;
    bool visible_ = false;
    std::size_t registrySlot_ = static_cast<std::size_t>(-1);  // its place in the registry
    std::uint64_t order_ = 0;
};

}  // namespace engine
