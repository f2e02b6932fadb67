/*
 * Ties a controller to its manager's change event and turns each value into a clamped
 * setIntensity() call.
 */
#include "game/feedback/VisualIntensityControllerBase.h"

namespace Halvo {

void VisualIntensityControllerBase::visualIntensity(float factorValue) {
    float v = factorValue;
    // With the minimum at 0, -0.2 becomes 0.
    if (v < static_cast<float>(minIntensityClampAt)) {
        v = static_cast<float>(minIntensityClampAt);
    } else if (clampOver1 && v > 1) {
        v = 1;
    }
    setIntensity(v, smoothOverTime ? smoothDuration : 0);
}

void VisualIntensityControllerBase::start() {
    if (VisualIntensityManager* m = thisManager.get()) {
        subscription_ = m->VisualIntensityChange.add([this](float v) { visualIntensity(v); });
        // Kept apart from thisManager, so removal reaches the right manager even if that field is
        // reassigned.
        subscribedTo_ = m;
    }
}

void VisualIntensityControllerBase::onDestroy() {
    if (VisualIntensityManager* m = subscribedTo_.get())
        m->VisualIntensityChange.remove(subscription_);
    subscription_ = 0;
}

}  // namespace Halvo
