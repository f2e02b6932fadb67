#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class UiImage;
class UiText;
}  // namespace engine

namespace Halvo {

/// The achievement score: a text made from `format` with the named values pointsCurrent,
/// pointsMax, quantityCurrent, quantityMax, pointsCompletionFactor and
/// pointsCompletionPercent, and a gauge filled to the points' share. Kept up to date while
/// active.
class UiAchievementStats : public engine::Component {
public:
    engine::UiText* text = nullptr;
    engine::UiImage* Gauge = nullptr;
    float maxFontSize = 26;  // long texts are set smaller to fit their box
    std::string format = "{pointsCurrent}/{pointsMax}";

    /// Writes the text and the gauge from the current score.
    void UpdateText();

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override { onDisable(); }
    ~UiAchievementStats() override { onDisable(); }

private:
    engine::SubscriptionId subscription_ = 0;
};

}  // namespace Halvo
