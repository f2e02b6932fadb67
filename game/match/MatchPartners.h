#pragma once

#include <functional>
#include <string>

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

/// The four intensity publishers the match feeds.
enum class MatchIntensity { Combo, Life, Completion, Touch };

/// What the match drives that has no component of its own yet: the next-element preview and
/// the intensity publishers. The gameplay scene fills what it has; a call on an empty entry is
/// skipped.
struct MatchPartners {
    std::function<void(int quantity)> previewPopulate;
    std::function<void()> previewHide;
    std::function<void()> previewRefresh;
    std::function<void(MatchIntensity, float)> publishIntensity;
};

}  // namespace Halvo
