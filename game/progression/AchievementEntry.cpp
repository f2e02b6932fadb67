#include "game/progression/AchievementEntry.h"

#include <string>

#include "engine/scene/Engine.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/progression/Achievement.h"
#include "game/ui/ListIcon.h"
#include "game/ui/ListTexts.h"

namespace Halvo {

void AchievementEntry::setEntry(const Achievement& a) {
    gameObject().setName("Achievements/" + std::to_string(a.id) + "-" + std::to_string(a.rank));
    if (Description)
        ListTexts::setFitted(*Description, a.objective ? a.objective->description : "",
                             Description->fontSize);
    if (Points)
        ListTexts::setFitted(*Points, std::to_string(a.points), Points->fontSize);
    const bool unlocked = a.IsUnlocked();
    if (Icon &&
        ListIcon::setIfPresent(*Icon, "Sprites/Achievements/achievement_" + std::to_string(a.id) +
                                          "_" + std::to_string(a.rank)))
        Icon->color = unlocked ? engine::Color::white() : ListIcon::LockedTint;
    if (CompletionCheck)
        CompletionCheck->setActive(unlocked);
    if (!Gauge)
        return;
    if (unlocked) {
        Gauge->fillAmount = 0;
        return;
    }
    const float completion = a.objective ? a.objective->getOverallCompletion() : 0;
    engine::UiImage* gauge = Gauge;
    engine().tweens().floatTo([gauge] { return gauge->fillAmount; },
                              [gauge](float f) { gauge->fillAmount = f; }, completion,
                              completion * 3, &gauge->gameObject());
}

}  // namespace Halvo
