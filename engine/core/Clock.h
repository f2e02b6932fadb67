#pragma once

#include <cstdint>

namespace engine {

/// The engine's time. Game time advances by real delta × time scale; real time is unscaled.
/// All values are in seconds. Only the engine advances it.
class Clock {
public:
    /// Seconds of game time since start (scaled).
    double time() const { return time_; }
    /// Seconds of real time since start (unscaled).
    double realTime() const { return realTime_; }
    /// Game seconds of the current frame (real delta × time scale).
    float deltaTime() const { return deltaTime_; }
    /// Real seconds of the current frame.
    float unscaledDeltaTime() const { return unscaledDelta_; }
    /// Game time at the start of the current fixed step.
    double fixedTime() const { return fixedTime_; }
    float fixedDeltaTime() const { return fixedDelta_; }
    /// Frames ticked so far, counting the current one.
    std::int64_t frameCount() const { return frameCount_; }
    /// Frames drawn so far (stays 0 headless).
    std::int64_t renderedFrameCount() const { return renderedFrames_; }
    /// Fixed steps run so far.
    std::int64_t fixedStepCount() const { return fixedSteps_; }
    /// Game seconds since the current scene was loaded.
    double timeSinceSceneLoad() const { return time_ - sceneLoadTime_; }

    float timeScale() const { return timeScale_; }
    /// Sets the time scale; negative values are stored as 0.
    void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    /// Sets the fixed step in game seconds; values of 0 or below are ignored.
    void setFixedDeltaTime(float step) {
        if (step > 0)
            fixedDelta_ = step;
    }
    /// Most fixed steps one frame may run to catch up.
    int maxCatchUpSteps() const { return maxCatchUp_; }
    void setMaxCatchUpSteps(int n) { maxCatchUp_ = n < 1 ? 1 : n; }

    // Engine side.
    void beginFrame(float realDelta);
    /// True while another fixed step is due; advances the fixed clock when it is.
    bool nextFixedStep();
    void countRenderedFrame() { ++renderedFrames_; }
    void markSceneLoaded() { sceneLoadTime_ = time_; }

private:
    double time_ = 0, realTime_ = 0, fixedTime_ = 0, sceneLoadTime_ = 0;
    double fixedAccumulator_ = 0;
    float deltaTime_ = 0, unscaledDelta_ = 0;
    float timeScale_ = 1, fixedDelta_ = 0.02f;
    int maxCatchUp_ = 8, stepsThisFrame_ = 0;
    std::int64_t frameCount_ = 0, renderedFrames_ = 0, fixedSteps_ = 0;
};

}  // namespace engine
