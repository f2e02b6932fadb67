#include "engine/core/Clock.h"

#include <cmath>

namespace engine {

void Clock::beginFrame(float realDelta) {
    if (!(realDelta >= 0) || !std::isfinite(realDelta))
        realDelta = 0;
    ++frameCount_;
    unscaledDelta_ = realDelta;
    deltaTime_ = realDelta * timeScale_;
    realTime_ += realDelta;
    time_ += deltaTime_;
    fixedAccumulator_ += deltaTime_;
    stepsThisFrame_ = 0;
}

bool Clock::nextFixedStep() {
    // A tiny tolerance keeps 1/60 s frames from drifting a step late through rounding.
    if (fixedAccumulator_ + 1e-9 < fixedDelta_)
        return false;
    if (stepsThisFrame_ >= maxCatchUp_) {
        // Too far behind: drop the backlog rather than spiral.
        fixedAccumulator_ = 0;
        return false;
    }
    fixedAccumulator_ -= fixedDelta_;
    fixedTime_ += fixedDelta_;
    ++fixedSteps_;
    ++stepsThisFrame_;
    return true;
}

}  // namespace engine
