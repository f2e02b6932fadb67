#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "game/feedback/IvisualIntensity.h"
#include "game/feedback/VisualIntensityManager.h"

namespace Halvo {

/// Maps the intensity of one manager onto one visual property. It subscribes before its first
/// frame (so only later changes reach it) and unsubscribes when destroyed.
class VisualIntensityControllerBase : public engine::Component, public IvisualIntensity {
public:
    std::int32_t minIntensityClampAt = 0;
    bool clampOver1 = true;
    bool smoothOverTime = true;
    float smoothDuration = 1;
    engine::Handle<VisualIntensityManager> thisManager;

    /// Clamps the value (below at `minIntensityClampAt`, above at 1 unless `clampOver1` is
    /// off) and forwards it with the transition length.
    void visualIntensity(float factorValue) override;
    virtual void setIntensity(float intensityFactor, float teewnDuration) = 0;

    void start() override;
    void onDestroy() override;

private:
    engine::SubscriptionId subscription_ = 0;
    engine::Handle<VisualIntensityManager> subscribedTo_;
};

}  // namespace Halvo
