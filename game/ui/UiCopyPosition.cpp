#include "game/ui/UiCopyPosition.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Halvo {
namespace {

engine::Vec2 drawnCentre(const engine::RectTransform& rt) {
    const auto c = rt.worldCorners();
    return (c[0] + c[2]) * 0.5f;
}

}  // namespace

void UiCopyPosition::onEnable() {
    auto* own = gameObject().getComponent<engine::RectTransform>();
    if (!target || !own)
        return;
    transform().setRotation(target->transform().rotation());
    // Move in the parent's units, which its scales and turns may make differ from the canvas.
    const engine::RectTransform* parent = own->parentRectTransform();
    const engine::Affine2 fromCanvas =
        parent ? parent->toCanvas().inverse() : engine::Affine2::identity();
    own->anchoredPosition = own->anchoredPosition + fromCanvas.apply(drawnCentre(*target)) -
                            fromCanvas.apply(drawnCentre(*own));
}

}  // namespace Halvo
