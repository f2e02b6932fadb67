#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Random.h"
#include "engine/input/InputEvent.h"

namespace halvo::app {

/// A simple built-in player: it puts a finger down at a random point of a ring around the
/// screen centre (where the dock sits), drags it around the ring for a while in one direction,
/// lifts it, waits a little and starts again, choosing direction and timings from its own
/// seeded random source. In drag schemes this turns the dock back and forth; in hold schemes
/// the held finger turns it. Deterministic for a given seed and frame rate.
class Autoplayer : public engine::InputSource {
public:
    /// `screen` in pixels; events use the engine's bottom-left origin.
    Autoplayer(std::uint32_t seed, engine::Vec2 screen);

    void poll(double realTime, std::vector<engine::InputEvent>& out) override;

    float degreesPerSecond = 150;
    float ringRadiusFraction = 0.3f;  ///< of the smaller screen side

private:
    void press(double now, std::vector<engine::InputEvent>& out);
    void drag(double now, std::vector<engine::InputEvent>& out);
    void release(double now, std::vector<engine::InputEvent>& out);
    engine::Vec2 pointAt(float degrees) const;

    engine::RandomSource random_;
    engine::Vec2 screen_;
    bool down_ = false;
    float angle_ = 0;
    float way_ = 1;
    double nextChange_ = 0.5;  // first press half a second in
    double lastPoll_ = 0;
};

}  // namespace halvo::app
