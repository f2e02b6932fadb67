/*
 * Looks the RectTransform up on each call and adds one only when the object has none.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform& Graphic::rectTransform() {
    if (auto* r = gameObject().getComponent<RectTransform>())
        return *r;
    return *gameObject().addComponent<RectTransform>();
}

}  // namespace engine
