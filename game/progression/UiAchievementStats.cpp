#include "game/progression/UiAchievementStats.h"

#include <cmath>

#include "engine/platform/Localization.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/progression/Achievement.h"
#include "game/common/TermLookup.h"
#include "game/ui/ListTexts.h"

namespace Halvo {

void UiAchievementStats::onEnable() {
    onDisable();
    subscription_ = Achievement::OnAchievementChanged.add([this] { UpdateText(); });
    // The event is not heard while disabled, so whatever changed in the meantime is picked up
    // here.
    UpdateText();
}

void UiAchievementStats::onDisable() {
    if (subscription_)
        Achievement::OnAchievementChanged.remove(subscription_);
    subscription_ = 0;
}

void UiAchievementStats::UpdateText() {
    const Achievement::StatClass& s = Achievement::Stats();
    if (text) {
        const int percent = static_cast<int>(std::floor(s.pointsCompletionFactor * 100));
        ListTexts::setFitted(
            *text,
            FillNamed(format, {{"pointsCurrent", std::to_string(s.pointsCurrent)},
                               {"pointsMax", std::to_string(s.pointsMax)},
                               {"quantityCurrent", std::to_string(s.quantityCurrent)},
                               {"quantityMax", std::to_string(s.quantityMax)},
                               {"pointsCompletionFactor", std::to_string(s.pointsCompletionFactor)},
                               {"pointsCompletionPercent", std::to_string(percent)}}),
            maxFontSize);
    }
    if (Gauge)
        Gauge->fillAmount = s.pointsCompletionFactor;
}

}  // namespace Halvo
