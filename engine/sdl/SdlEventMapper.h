#pragma once

#include <optional>

#include "engine/input/InputEvent.h"

union SDL_Event;

namespace engine {

/// What one window event means for the game besides input.
struct WindowSignal {
    bool quit = false;
    bool resized = false;
    bool screenshotKey = false;
};

/// Translates SDL events into the engine's input events: the left mouse button is the primary
/// button, finger events are touches (one id per finger), Escape and the Android back key are
/// the back key, window focus is the focus event. Positions come out in drawable pixels with the
/// origin at the bottom left and y up. Pure: needs no window, so it is tested directly.
class SdlEventMapper {
public:
    /// `windowSize` in points (mouse coordinates), `drawableSize` in pixels.
    SdlEventMapper(Vec2 windowSize, Vec2 drawableSize) { setSizes(windowSize, drawableSize); }
    void setSizes(Vec2 windowSize, Vec2 drawableSize);

    /// The input event for `e`, if it has one; `signal` collects the rest.
    std::optional<InputEvent> map(const SDL_Event& e, WindowSignal& signal) const;

private:
    Vec2 fromMouse(int x, int y) const;
    Vec2 fromFinger(float x, float y) const;
    InputEvent::Type fingerType(unsigned sdlType) const;

    Vec2 window_{1, 1}, drawable_{1, 1};
};

}  // namespace engine
