#pragma once

namespace engine {

class Engine;

/// A subsystem the engine drives each frame (physics, rendering, audio, a platform backend).
/// Every hook is optional.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    /// Start of the frame, before input is read.
    virtual void frameBegin(Engine&) {}
    /// One fixed step of `dt` game seconds, after the components' fixed updates.
    virtual void fixedStep(Engine&, float /*dt*/) {}
    /// After late update and tweens: draw (or compute visibility headless).
    virtual void render(Engine&) {}
    /// After destruction and scene loads, at the very end of the frame.
    virtual void frameEnd(Engine&) {}
};

}  // namespace engine
