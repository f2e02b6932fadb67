#include "game/ui/UiDashOnTarget.h"

#include "engine/scene/Engine.h"
#include "engine/ui/RectTransform.h"

namespace Halvo {

void UiDashOnTarget::AddWaypoint(engine::Vec3 point) {
    if (isZfixed)
        point.z = zPosition;
    waypoints.push_back(point);
}

engine::Vec3 UiDashOnTarget::positionOf(engine::GameObject& o) const {
    // Interface elements only when this one is one too: a canvas point and a world point do
    // not mix.
    const auto* rect = o.getComponent<engine::RectTransform>();
    if (!rect || !gameObject().getComponent<engine::RectTransform>())
        return o.transform().position();
    const auto c = rect->worldCorners();
    const engine::Vec2 centre = (c[0] + c[2]) * 0.5f;
    return {centre.x, centre.y, o.transform().position().z};
}

void UiDashOnTarget::moveTo(engine::Vec3 point) {
    auto* own = gameObject().getComponent<engine::RectTransform>();
    if (!own) {
        transform().setPosition(point);
        return;
    }
    // Moved in the parent's units, which its scales and turns may make differ from the canvas.
    const engine::RectTransform* parent = own->parentRectTransform();
    const engine::Affine2 fromCanvas =
        parent ? parent->toCanvas().inverse() : engine::Affine2::identity();
    const engine::Vec3 now = positionOf(gameObject());
    own->anchoredPosition = own->anchoredPosition + fromCanvas.apply({point.x, point.y}) -
                            fromCanvas.apply({now.x, now.y});
}

void UiDashOnTarget::awake() {
    startPosition = positionOf(optionalSource ? *optionalSource : gameObject());
}

void UiDashOnTarget::onEnable() {
    for (engine::Transform* target : targets) {
        if (target)
            AddWaypoint(positionOf(target->gameObject()));
    }
    if (waypoints.empty())
        return;
    const engine::Vec3 next = waypoints.front();
    waypoints.pop_front();
    startRoutine(Dash(next));
}

void UiDashOnTarget::onDisable() {
    if (resetOnDeactivate)
        moveTo(startPosition);
}

engine::Routine UiDashOnTarget::Dash(engine::Vec3 target) {
    const engine::Clock& clock = engine().clock();
    const double end = clock.fixedTime() + durationInSeconds;
    while (clock.fixedTime() <= end) {
        const float left = durationInSeconds > 0
                               ? static_cast<float>((end - clock.fixedTime()) / durationInSeconds)
                               : 0;
        moveTo(engine::lerp(startPosition, target, 1 - left));
        co_await engine::nextFrame();
    }
    if (destroyOnFinish) {
        engine().destroy(this);
    } else if (deactivateOnFinish) {
        gameObject().setActive(false);
    }
}

}  // namespace Halvo
