/*
 * Rewrites a text with the time since the scene loaded on every update.
 */
#include "game/ui/UiElapsedTime.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/scene/Engine.h"
#include "engine/ui/UiText.h"

namespace Halvo {

std::string UiElapsedTime::Format(double seconds) {
    // NaN, infinity and negatives become 0, as casting a non-finite value is undefined. 125.9
    // truncates to 125, shown as "2:05".
    const long long s = std::isfinite(seconds) && seconds > 0 ? static_cast<long long>(seconds) : 0;
    return fmt::format("{}:{:02}", s / 60, s % 60);
}

void UiElapsedTime::awake() {
    if (!UiText)
        UiText = gameObject().getComponent<engine::UiText>();
}

void UiElapsedTime::update() {
    if (UiText)
        UiText->text = Format(engine().clock().timeSinceSceneLoad());
}

}  // namespace Halvo
