/*
 * Picks the target in start, then turns it by rate times frame time: 90 over half a second gives
 * 45.
 */
#include "game/ui/Rotation.h"

#include "engine/scene/Engine.h"

namespace Halvo {

void Rotation::start() {
    if (!targetTransform)
        targetTransform = &transform();
}

void Rotation::update() {
    if (targetTransform)
        targetTransform->rotate(degreePerSecond.z * engine().clock().deltaTime());
}

}  // namespace Halvo
