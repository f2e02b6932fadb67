/*
 * Turns the engine's registered renderers into one frame's draw list. Renderers are split into
 * world and screen-space groups, world visibility is tested against the camera's view, each group
 * is sorted, and the remaining ones add their items through one shared RenderContext. Visibility
 * comes before drawing because its hooks may disable renderers, so both drawing loops check the
 * state again.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/RendererRegistry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {

void RenderSystem::updateVisibility(Renderer& r, bool inView) {
    if (!inView) {
        r.visible_ = false;
        return;
    }
    if (r.visible_)
        return;
    // Set before the hooks run, so isVisible() already answers true inside them, and a hook that
    // disables the renderer can still clear it.
    r.visible_ = true;
    Handle<GameObject> owner(&r.gameObject());
    // A hook may disable or destroy things; walk a snapshot and check each component again.
    std::vector<Handle<Component>> comps;
    for (const auto& c : owner->components())
        comps.emplace_back(c.get());
    for (auto& h : comps) {
        if (Component* c = h.get(); c && c->isActiveAndEnabled())
            c->onBecameVisible();
    }
}

void RenderSystem::render(Engine& engine) {
    list_.clear();
    const Camera* camera = Camera::main(engine);
    Vec2 screen = engine.input().screenSize();
    RenderContext ctx{list_, camera, screen, sprites_};
    if (camera)
        list_.setBackground(camera->backgroundColor);

    std::vector<Renderer*> world, overlay;
    for (Renderer* r : RendererRegistry::renderers(engine)) {
        if (!r->isActiveAndEnabled())
            continue;
        (r->screenSpace() ? overlay : world).push_back(r);
    }
    // Without a camera the visibility flags keep their last values and no world renderer is drawn.
    if (camera) {
        Rect view = camera->viewRect(screen);
        for (Renderer* r : world)
            updateVisibility(*r, r->worldBounds(ctx).overlaps(view));
    }
    if (!buildList_)
        return;
    std::stable_sort(world.begin(), world.end(), [](const Renderer* a, const Renderer* b) {
        if (a->sortingOrder != b->sortingOrder)
            return a->sortingOrder < b->sortingOrder;
        float za = a->transform().position().z, zb = b->transform().position().z;
        // Larger z goes first: z 5 is added before z 1, so the nearer one lands on top.
        if (za != zb)
            return za > zb;
        return a->order_ < b->order_;
    });
    std::stable_sort(overlay.begin(), overlay.end(), [](const Renderer* a, const Renderer* b) {
        if (a->sortingOrder != b->sortingOrder)
            return a->sortingOrder < b->sortingOrder;
        return a->order_ < b->order_;
    });
    if (camera) {
        for (Renderer* r : world) {
            // A hook fired for any renderer above may have disabled this one after it was
            // gathered.
            if (r->isVisible() && r->isActiveAndEnabled())
                r->draw(ctx);
        }
    }
    for (Renderer* r : overlay) {
        if (r->isActiveAndEnabled())
            r->draw(ctx);
    }
}

}  // namespace engine
