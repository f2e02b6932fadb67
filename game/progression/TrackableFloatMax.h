#pragma once

#include <string>

#include "game/progression/TrackableFloat.h"

namespace Halvo {

/// A statistic that keeps the best value seen (highest tempo, longest chain). Every input
/// raises OnChange, even one below the best.
class TrackableFloatMax : public TrackableFloat {
public:
    explicit TrackableFloatMax(int Id, std::string description = "???", bool showToPlayer = false);

    void Input(float value) { LastValue(value); }
    void Input(int value) { Input(static_cast<float>(value)); }
    /// The last input.
    float Value() const { return LastValue(); }
    /// Same as Input(value).
    void Value(float value) { Input(value); }
};

}  // namespace Halvo
