#include "game/shell/GameOverStatLine.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/ui/UiText.h"
#include "game/progression/TrackableFloat.h"
#include "game/ui/ExtensionMethods.h"

namespace Halvo {

void GameOverStatLine::Fill(const TrackableFloat& statistic) {
    const float v = statistic.CurrentGame();
    if (label)
        label->text = statistic.description;
    if (!value)
        return;
    std::string shown;
    if (statistic.isTime) {
        shown = ExtensionMethods::ToShortForm(TimeSpan(std::floor(v)));
        if (shown.empty())
            shown = "0s";  // the short form of less than a second is empty
    } else if (v == std::floor(v)) {
        shown = fmt::format("{}", static_cast<long long>(v));
    } else {
        shown = fmt::format("{:.1f}", v);
    }
    // What a cumulative statistic shows is what this game added.
    const bool added = statistic.FloatType() == TrackableFloatTypeEnum::Cumulative;
    value->text = added ? "+" + shown : shown;
}

}  // namespace Halvo
