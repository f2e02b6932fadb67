#include "game/progression/StatLine.h"

#include <cmath>
#include <string>

#include "engine/ui/UiText.h"
#include "game/progression/TrackableFloat.h"
#include "game/ui/Terms.h"

namespace Halvo {
namespace {

// As few decimals as the value needs, at most two, with the language's separators.
int decimalsOf(float v) {
    for (int digits = 0; digits < 2; ++digits) {
        const double scaled = static_cast<double>(v) * std::pow(10.0, digits);
        if (std::abs(scaled - std::round(scaled)) < 1e-4)
            return digits;
    }
    return 2;
}

std::string shown(const TrackableFloat& s, float v) {
    if (!s.isTime)
        return Terms::Number(v, decimalsOf(v));
    return Terms::Duration(static_cast<long long>(std::floor(v)));
}

void write(engine::Handle<engine::UiText>& to, const std::string& text) {
    // An unset text field is skipped, so a row may lack any of the six.
    if (to)
        to->text = text;
}

}  // namespace

void StatLine::SetFromTrackableFloat(const TrackableFloat& s) {
    write(title, s.description);
    const bool cumulative = s.FloatType() == TrackableFloatTypeEnum::Cumulative;
    // The plus sign marks this match's share of a running total, as in "+12"; a best value goes
    // without.
    write(currentStat, (cumulative ? "+" : "") + shown(s, s.CurrentGame()));
    write(todayStat, shown(s, s.Today()));
    write(overallStat, shown(s, s.Overall()));
    if (s.FloatType() == TrackableFloatTypeEnum::MaxValue) {
        write(todayLabel, Terms::Text("stats/TodaysBest"));
        write(overalLabel, Terms::Text("stats/Best"));
    } else if (cumulative) {
        write(todayLabel, Terms::Text("stats/TotalToday"));
        write(overalLabel, Terms::Text("stats/Total"));
    }
}

}  // namespace Halvo
