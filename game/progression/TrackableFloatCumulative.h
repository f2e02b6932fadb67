#pragma once

#include <string>

#include "game/progression/TrackableFloat.h"

namespace Halvo {

/// A statistic that adds up increases (elements matched, seconds played).
class TrackableFloatCumulative : public TrackableFloat {
public:
    TrackableFloatCumulative(int Id, std::string description, bool showToPlayer = false);

    /// Feeds last value + `value`: a positive amount is counted, 0 or less changes nothing.
    void Add(float value) { LastValue(LastValue() + value); }
    void Add(int value) { Add(static_cast<float>(value)); }
    /// Feeds a running total: only the part above the highest total fed so far is counted.
    void UpdateWith(float value) { LastValue(value); }
    void UpdateWith(int value) { UpdateWith(static_cast<float>(value)); }
};

}  // namespace Halvo
