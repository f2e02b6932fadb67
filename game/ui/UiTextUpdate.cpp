/*
 * Formats numbers straight into a text, doing nothing when there is none.
 */
#include "game/ui/UiTextUpdate.h"

#include <fmt/format.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/UiText.h"

namespace Halvo {

void UiTextUpdate::awake() {
    if (!text)
        text = gameObject().getComponent<engine::UiText>();
}

void UiTextUpdate::SetTextFromFloat(float value) {
    if (text)
        text->text = fmt::format("{}", value);
}

// Without this overload an int would pass through float, which turns 16777217 into 16777216.
void UiTextUpdate::SetTextFromFloat(int value) {
    if (text)
        text->text = fmt::format("{}", value);
}

}  // namespace Halvo
