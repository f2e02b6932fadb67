/*
 * Keeps an enabled renderer registered with its engine and gives it a lasting number for breaking
 * sorting ties.
 */
#include "engine/render/Renderer.h"

#include "engine/render/RendererRegistry.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {
std::uint64_t nextOrder = 0;
}

void Renderer::onEnable() {
    // Zero means never enabled; the number survives disabling, so a re-enabled renderer keeps its
    // place among ties.
    if (order_ == 0)
        order_ = ++nextOrder;
    RendererRegistry::add(engine(), this);
    rendererEnabled();
}

void Renderer::onDisable() {
    RendererRegistry::remove(engine(), this);
    visible_ = false;
    rendererDisabled();
}

}  // namespace engine
