/*
 * Turns a widget's name or path into a point on the screen, and tells whether a press at that
 * point would reach the widget. Both queries walk the active canvases from the highest
 * sortingOrder down and search the children of each depth first, so they settle on the same
 * element. The list of canvases is built again on each call, so it follows canvases that come and
 * go.
 */
#include "engine/ui/WidgetTapTargets.h"

#include <algorithm>
#include <vector>

#include "engine/render/RendererRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

const RectTransform* firstMatch(const GameObject& o, std::string_view path) {
    // An inactive object ends the search of its whole branch. An active one without a
    // RectTransform cannot match, but its children are still searched.
    if (!o.activeInHierarchy())
        return nullptr;
    if (const auto* rt = o.getComponent<RectTransform>()) {
        if (WidgetTapTargets::matches(o, path))
            return rt;
    }
    for (const GameObject* child : o.children()) {
        if (const RectTransform* found = firstMatch(*child, path))
            return found;
    }
    return nullptr;
}

std::vector<Canvas*> activeCanvasesTopFirst(const Engine& engine) {
    std::vector<Canvas*> canvases;
    for (Renderer* r : RendererRegistry::renderers(engine)) {
        auto* c = dynamic_cast<Canvas*>(r);
        if (c && c->isActiveAndEnabled())
            canvases.push_back(c);
    }
    // The stable sort keeps canvases of equal sortingOrder in the order the registry gave them.
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder > b->sortingOrder;
    });
    return canvases;
}

}  // namespace

bool WidgetTapTargets::matches(const GameObject& object, std::string_view path) {
    const std::string& name = object.name();
    if (path == name)
        return true;
    // For the name "Yes" and the path "Box/Yes", the character at index 7 - 3 - 1 = 3 must be '/'.
    // The size test comes first: it keeps that index in range and the rest of the path from being
    // empty.
    if (path.size() <= name.size() + 1 || !path.ends_with(name) ||
        path[path.size() - name.size() - 1] != '/')
        return false;
    const std::string_view rest = path.substr(0, path.size() - name.size() - 1);
    // The rest may name an ancestor at any height, so a path can leave out the levels between.
    for (const GameObject* a = object.parent(); a; a = a->parent()) {
        if (matches(*a, rest))
            return true;
    }
    return false;
}

std::optional<Vec2> WidgetTapTargets::screenPointOf(std::string_view path) const {
    for (const Canvas* canvas : activeCanvasesTopFirst(engine_)) {
        for (const GameObject* child : canvas->gameObject().children()) {
            if (const RectTransform* rt = firstMatch(*child, path))
                return canvas->screenCentreOf(*rt);
        }
    }
    return std::nullopt;
}

bool WidgetTapTargets::pressable(std::string_view path) const {
    for (const Canvas* canvas : activeCanvasesTopFirst(engine_)) {
        for (const GameObject* child : canvas->gameObject().children()) {
            const RectTransform* rt = firstMatch(*child, path);
            if (!rt)
                continue;
            const Vec2 screen = canvas->screenCentreOf(*rt);
            if (canvas->coveredAt(screen))
                return false;
            // The press reaches the widget itself (or a control inside it).
            const Selectable* reached = canvas->selectableAt(canvas->screenToCanvas(screen));
            for (const GameObject* o = reached ? &reached->gameObject() : nullptr; o;
                 o = o->parent()) {
                if (o == &rt->gameObject())
                    return true;
            }
            // The first match decides. A widget of the same name further down is not tried, since
            // screenPointOf would not give its point either.
            return false;
        }
    }
    return false;
}

}  // namespace engine
