#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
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

/// The components the match drives but does not own: the tempo generator, the combo meter,
/// the preview, the rotator, the feedback and the intensity publishers. The gameplay scene fills
/// what it has; every call on an empty entry is skipped (or answers the neutral value), so a
/// match runs with none of them.
struct MatchPartners {
    // Tempo generator.
    std::function<int()> currentBpm;
    std::function<void(int)> setCurrentBpm;
    std::function<float()> speedFactor;
    std::function<void()> tickStart;
    std::function<void(bool)> setRandomFrequency;
    std::function<void(float period, float factor)> setRaise;
    std::function<bool()> isItTickFrame;
    std::function<void(bool start, bool stop)> checkTemporaryBoostCondition;
    /// Subscribes to the tempo-change notification; returns the id that removes it.
    std::function<engine::SubscriptionId(std::function<void()>)> onBpmChange;
    std::function<void(engine::SubscriptionId)> offBpmChange;
    // Combo meter.
    std::function<int(int raw)> comboScore;
    std::function<void(float levelFraction)> comboIncrease;
    std::function<float()> comboLevel;
    // Next-element preview.
    std::function<void(int quantity)> previewPopulate;
    std::function<void()> previewHide;
    std::function<void()> previewRefresh;
    // Dock control.
    std::function<void(bool enabled)> setRotatorControl;
    // Feedback.
    std::function<void(const FloatingScoreRequest&)> showFloatingScore;
    std::function<void(engine::Color, int rank, const std::string& message)> showChainMessage;
    std::function<void()> hideChainMessage;
    std::function<void(int bpm)> beatFollow;  // the beat sound's tempo, switched on
    std::function<void(engine::Color)> tintRingPulse;
    std::function<void(engine::Color)> tintRingHalo;
    std::function<void(const std::string& text)> setBpmText;
    // Intensity publishers.
    std::function<void(MatchIntensity, float)> publishIntensity;
};

}  // namespace Halvo
