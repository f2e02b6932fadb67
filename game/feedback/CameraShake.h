#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/sched/Routine.h"

namespace engine {
class Transform;
}

namespace Halvo {

/// Shakes the camera (a life lost, a match lost): for a while its local position jumps around
/// its rest position, then returns exactly there.
class CameraShake : public engine::Component {
public:
    /// The shake created last.
    static inline CameraShake* _instance = nullptr;

    engine::Transform* camTransform = nullptr;  // the main camera's when not set
    engine::Vec3 _originalPos;

    /// Shakes for `duration` game seconds by up to `amount` world units, replacing a running
    /// shake. Nothing happens without a shake component or a camera.
    static void Shake(float duration, float amount);

    void awake() override;
    void onDestroy() override;

private:
    engine::Routine shaking(float duration, float amount);
    engine::Vec3 insideUnitSphere();
    engine::RoutineId running_ = 0;
};

}  // namespace Halvo
