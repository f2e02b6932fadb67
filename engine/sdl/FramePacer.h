#pragma once

#include <chrono>

namespace engine {

/// Keeps the frame rate at a target (60, or 30 to save battery) without vertical sync: sleeps
/// away what is left of each frame.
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
    using Clock = std::chrono::steady_clock;
    double fps_ = 60;
    bool started_ = false;
    Clock::time_point last_;  // when the last wait ended
    Clock::time_point due_;   // when the next frame falls due
};

}  // namespace engine
