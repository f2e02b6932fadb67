/*
 * Flies an object from a start recorded in `awake` to the waypoint at the front of a queue, one
 * dash per activation.
 */
#include "game/ui/UiDashOnTarget.h"

#include "engine/scene/Engine.h"

namespace Halvo {

void UiDashOnTarget::AddWaypoint(engine::Vec3 point) {
    if (isZfixed)
        point.z = zPosition;
    waypoints.push_back(point);
}

void UiDashOnTarget::awake() {
    startPosition =
        optionalSource ? optionalSource->transform().position() : transform().position();
}

// Each activation appends all targets but takes one waypoint: with A and B, the first dashes to A
// and leaves B; the second makes B, A, B and dashes to B.
void UiDashOnTarget::onEnable() {
    for (engine::Transform* target : targets) {
        if (target)
            AddWaypoint(target->position());
    }
    if (waypoints.empty())
        return;
    const engine::Vec3 next = waypoints.front();
    waypoints.pop_front();
    startRoutine(Dash(next));
}

void UiDashOnTarget::onDisable() {
    if (resetOnDeactivate)
        transform().setPosition(startPosition);
}

engine::Routine UiDashOnTarget::Dash(engine::Vec3 target) {
    const engine::Clock& clock = engine().clock();
    const double end = clock.fixedTime() + durationInSeconds;
    while (clock.fixedTime() <= end) {
        // The share of time left: 0.5 s of 2 s gives 0.25, so the object is 0.75 of the way. A
        // zero duration jumps straight to the target.
        const float left = durationInSeconds > 0
                               ? static_cast<float>((end - clock.fixedTime()) / durationInSeconds)
                               : 0;
        transform().setPosition(engine::lerp(startPosition, target, 1 - left));
        co_await engine::nextFrame();
    }
    if (destroyOnFinish) {
        engine().destroy(this);
    } else if (deactivateOnFinish) {
        gameObject().setActive(false);
    }
}

}  // namespace Halvo
