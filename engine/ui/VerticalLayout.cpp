/*
 * Walks the children once with an offset that grows downward, pins each to the parent's top edge,
 * and can then set the element's own height from the final offset.
 */
#include "engine/ui/VerticalLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void VerticalLayout::layout() {
    float y = paddingTop;
    bool first = true;
    for (GameObject* child : gameObject().children()) {
        auto* rt = child->getComponent<RectTransform>();
        if (!rt || !child->activeSelf())
            continue;
        if (!first)
            y += spacing;
        first = false;
        rt->anchorMin = {0, 1};
        rt->anchorMax = {1, 1};
        rt->pivot = {0.5f, 1};
        // With paddingLeft 20 and paddingRight 10, the child is 30 narrower than its parent and
        // its centre moves 5 to the right.
        rt->anchoredPosition = {(paddingLeft - paddingRight) * 0.5f, -y};
        rt->sizeDelta.x = -(paddingLeft + paddingRight);
        y += rt->sizeDelta.y;
    }
    y += paddingBottom;
    auto* own = gameObject().getComponent<RectTransform>();
    if (fitHeight && own) {
        // The height between the anchors is kept, the size makes up the rest.
        float anchored = own->parentRect().h * (own->anchorMax.y - own->anchorMin.y);
        own->sizeDelta.y = y - anchored;
    }
}

}  // namespace engine
