/*
 * Both queries walk from the object up to the root and combine the enabled groups on the way;
 * nothing is cached.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/GameObject.h"

namespace engine {

float CanvasGroup::effectiveAlpha(const GameObject& object) {
    float a = 1;
    for (const GameObject* o = &object; o; o = o->parent()) {
        for (CanvasGroup* g : o->getComponents<CanvasGroup>()) {
            // A disabled group neither fades nor locks; alphas of 0.5 on two levels give 0.25.
            if (g->enabled())
                a *= clamp01(g->alpha);
        }
    }
    return a;
}

bool CanvasGroup::acceptsPointer(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        for (CanvasGroup* g : o->getComponents<CanvasGroup>()) {
            if (g->enabled() && (!g->interactable || !g->blocksRaycasts))
                return false;
        }
    }
    return true;
}

}  // namespace engine
