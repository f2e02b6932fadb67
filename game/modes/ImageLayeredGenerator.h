#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/modes/ModifierRange.h"

namespace Halvo {

/// A picture made of stacked image layers whose look is derived from two seeds: the same seeds
/// always give the same colours, sizes and turns.
class ImageLayeredGenerator : public engine::Component {
public:
    float seed1 = 0;
    float seed2 = 1;
    float scaleMin = 0.75f;
    float scaleMax = 1;
    /// The object's own scale, captured when it is created.
    engine::Vec3 scaleInitial{1, 1, 1};
    float globalScalePeriod = 0.39f;
    bool generateOnEnable = false;
    bool randomizeOnAwake = false;
    /// One entry per image layer.
    std::vector<ModifierRange> modifierList = std::vector<ModifierRange>(3);

    /// Draws random seeds (0 to 199) when asked to, and captures the object's scale.
    void awake() override;
    /// Generates at once when `generateOnEnable` is on.
    void onEnable() override;
    /// Alters every layer for the seed seed1 × 10000 + seed2, then scales the whole picture.
    virtual void Generate();
};

}  // namespace Halvo
