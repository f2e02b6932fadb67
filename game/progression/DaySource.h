#pragma once

#include <chrono>
#include <optional>

namespace Halvo {

/// The day numbers the progression reads: today's number (whole days since 2016-01-01 00:00
/// UTC) and the count of consecutive days played. The day manager takes this role once it
/// exists (derive and override); tests pin the day with setNowDayNumber.
class DaySource {
public:
    virtual ~DaySource() = default;

    /// Today's day number, or the pinned one.
    virtual int getNowDayNumber() const;
    /// Consecutive accepted days ending today.
    virtual int CurrentConsecutiveDayCount() const { return consecutiveDayCount; }

    /// Pins today's number; nullopt goes back to the system clock.
    void setNowDayNumber(std::optional<int> day) { pinnedDay = day; }

    /// Whole days between 2016-01-01 00:00 UTC and `when` (negative before it).
    static int dayNumberOf(std::chrono::system_clock::time_point when);

    int consecutiveDayCount = 1;

private:
    std::optional<int> pinnedDay;
};

}  // namespace Halvo
