/*
 * Fills one row's text fields from a statistic, formatting values as short times or plain numbers
 * and choosing the labels by the statistic's kind.
 */
#include "game/progression/StatLine.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/ui/UiText.h"
#include "game/progression/TrackableFloat.h"
#include "game/ui/ExtensionMethods.h"
#include "game/ui/Terms.h"

namespace Halvo {
namespace {

std::string shown(const TrackableFloat& s, float v) {
    if (!s.isTime)
        return fmt::format("{}", v);
    // Fractions are cut before formatting, so 59.9 counts as 59.
    const std::string text = ExtensionMethods::ToShortForm(TimeSpan(std::floor(v)));
    return text.empty() ? "0s" : text;  // the short form of under a second is empty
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
