#pragma once

#include "engine/core/Math.h"

namespace Halvo {

/// A floating score the removal asks for (shown by the feedback components).
struct FloatingScoreRequest {
    engine::Vec3 position;
    int score = 0;
    bool crit = false;
    bool isSigned = false;
    engine::Color critColor{1, 0.92f, 0.016f, 1};
    float pitchModifier = 1;
    float initialSizeFactor = 1;
};

}  // namespace Halvo
