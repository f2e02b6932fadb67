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
/// its rest position, then returns exactly there. With reduced flashes on it sways instead:
/// it glides to a new random point at most once per ReducedFlashes::kMinInterval, so the
/// picture never jumps, and a shake started meanwhile goes on from where the camera is.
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
    engine::Routine swaying(float duration, float amount);
    void sway(double now, float amount, bool last);
    engine::Vec3 insideUnitSphere();
    engine::RoutineId running_ = 0;
    // The glide of a swaying shake: from one offset to the next, started at swayStart_.
    engine::Vec3 swayFrom_, swayTo_;
    double swayStart_ = 0;
    bool swaying_ = false;
};

}  // namespace Halvo
