#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/feedback/IvisualIntensity.h"

namespace Halvo {

using VisualIntensityChangeType = engine::Event<float>;

/// Publishes one number of the match (combo, lives, completion, touch) as an intensity; the
/// controllers that follow it change the look of the board.
class VisualIntensityManager : public engine::Component, public IvisualIntensity {
public:
    /// Starts off any value the match can publish, so the first one always goes out.
    float currentValue = -0.13131f;
    VisualIntensityChangeType VisualIntensityChange;

    /// Stores a new value and tells every listener in subscription order; the same value
    /// again does nothing.
    void visualIntensity(float intensityFactor) override;
    float CurrentValue() const { return currentValue; }
    void CurrentValue(float value) { visualIntensity(value); }
};

}  // namespace Halvo
