#pragma once

namespace Halvo {

/// A number with the game-time moment (seconds since start, as the time scale slows it) at
/// which it was last set.
struct TimedFloat {
    float value = 0;
    float elapsedtime = 0;

    TimedFloat() = default;
    /// Stamps the value with the game clock now.
    explicit TimedFloat(float v);

    float Value() const { return value; }
    /// Stores `v` and stamps it with the game clock now.
    void Value(float v);
    float Elapsedtime() const { return elapsedtime; }
    void Elapsedtime(float t) { elapsedtime = t; }

    /// The game clock now (0 when no engine runs).
    static float now();
};

}  // namespace Halvo
