#include "game/shell/GameOverStatLine.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/ui/UiText.h"
#include "game/progression/TrackableFloat.h"

namespace Halvo {

void GameOverStatLine::Fill(const TrackableFloat& statistic) {
    const float v = statistic.CurrentGame();
    if (label)
        label->text = statistic.description;
    if (!value)
        return;
    if (statistic.isTime) {
        const int s = static_cast<int>(std::floor(v));
        value->text = fmt::format("{}:{:02}", s / 60, s % 60);
    } else if (v == std::floor(v)) {
        value->text = fmt::format("{}", static_cast<long long>(v));
    } else {
        value->text = fmt::format("{:.1f}", v);
    }
}

}  // namespace Halvo
