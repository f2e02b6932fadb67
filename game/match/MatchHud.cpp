#include "game/match/MatchHud.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Palette.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace Halvo {

void MatchHud::showLives(int lives, int total) {
    for (std::size_t i = 0; i < hearts.size(); ++i) {
        const int n = static_cast<int>(i);
        // With 5 hearts, 2 lives and a total of 3, two are red, one is grey and two are hidden. A
        // negative total shows them all.
        hearts[i]->gameObject().setActive(total < 0 || n < total);
        hearts[i]->color =
            n < lives ? engine::Palette::danger() : engine::Color{0.3f, 0.32f, 0.4f, 0.8f};
    }
}

void MatchHud::showCountdown(float secondsLeft, float totalSeconds) {
    const int s = static_cast<int>(std::ceil(std::max(secondsLeft, 0.0f)));
    if (s != shownSeconds) {
        countdown->text = fmt::format("{}:{:02}", s / 60, s % 60);
        shownSeconds = s;
    }
    countdownRing->fillAmount =
        totalSeconds > 0 ? std::clamp(secondsLeft / totalSeconds, 0.0f, 1.0f) : 0;
}

}  // namespace Halvo
