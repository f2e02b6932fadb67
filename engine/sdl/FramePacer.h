#pragma once

#include <cstdint>

namespace engine {

/// Keeps the frame rate at a target (60, or 30 to save battery) without vertical sync: sleeps
/// away what is left of each frame. Needs SDL's timer (any SDL start-up provides it).
class FramePacer {
public:
    /// Frames per second; values outside 1..1000 are clamped.
    explicit FramePacer(double fps = 60);
    void setTarget(double fps);
    double target() const { return fps_; }

    /// Waits until the current frame's time is up; returns the real seconds since the last
    /// call (capped at 0.25 so a stall does not become one huge step).
    float waitNextFrame();

private:
    double fps_ = 60;
    std::uint64_t last_ = 0;
    double carry_ = 0;  // seconds the last sleep overshot, taken off the next one
};

}  // namespace engine
