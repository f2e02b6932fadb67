#include "engine/sdl/FramePacer.h"

#include <algorithm>
#include <thread>

namespace engine {

FramePacer::FramePacer(double fps) {
    setTarget(fps);
}

void FramePacer::setTarget(double fps) {
    fps_ = std::clamp(fps, 1.0, 1000.0);
}

float FramePacer::waitNextFrame() {
    using Seconds = std::chrono::duration<double>;
    const Clock::duration frame = std::chrono::duration_cast<Clock::duration>(Seconds(1.0 / fps_));
    const Clock::time_point now = Clock::now();
    if (!started_) {
        started_ = true;
        last_ = now;
        due_ = now + frame;
        return static_cast<float>(1.0 / fps_);
    }
    // The whole wait is slept, never spun: a waiting frame costs no CPU that the renderer's
    // threads or a phone's battery could use. Frames fall due on a fixed beat, so a sleep that
    // overshoots (by a fraction of a millisecond) shortens the next wait instead of adding up.
    if (due_ > now)
        std::this_thread::sleep_until(due_);
    const Clock::time_point woke = Clock::now();
    // A frame that ran a whole frame late starts the beat again rather than rushing after it.
    due_ = woke - due_ > frame ? woke + frame : due_ + frame;
    const double dt = std::chrono::duration_cast<Seconds>(woke - last_).count();
    last_ = woke;
    return static_cast<float>(std::min(dt, 0.25));
}

}  // namespace engine
