#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    int fingerId = 0;
    Vec2 position;       // screen pixels, origin bottom left
    Vec2 deltaPosition;  // since the last frame
    TouchPhase phase = TouchPhase::Began;
};

/// This frame's input: touches with phases, the primary mouse button, the back key and the
/// pointer. Built once per frame from the events of the source and of inject().
/// A press and release within one frame are spread over two frames, so no tap is lost.
class Input {
public:
    /// The backend that is polled each frame; not owned, may be null.
    void setSource(InputSource* source) { source_ = source; }
    /// Adds an event for the next frame (tests, the window backend).
    void inject(const InputEvent& event) { injected_.push_back(event); }

    /// Screen size in pixels (headless: the size the runner sets).
    Vec2 screenSize() const { return screen_; }
    void setScreenSize(Vec2 pixels) { screen_ = pixels; }

    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }

    /// Primary button went down this frame / is held / went up this frame.
    bool mouseButtonDown() const { return mouseDown_; }
    bool mouseButton() const { return mouseHeld_; }
    bool mouseButtonUp() const { return mouseUp_; }
    Vec2 mousePosition() const { return mousePosition_; }
    /// Wheel notches turned this frame (positive: away from the player, to see what is above),
    /// and where the pointer was when they turned.
    float wheelSteps() const { return wheel_; }
    Vec2 wheelPosition() const { return wheelPosition_; }

    /// Text typed this frame (UTF-8), the backspaces pressed and whether Enter was pressed, in
    /// the order they came: each entry is text, "\b" for a backspace or "\n" for Enter.
    const std::vector<std::string>& typed() const { return typed_; }
    /// Set by the interface while a text field has the focus, so that a front-end can open its
    /// on-screen keyboard or its text input.
    bool wantsText() const { return wantsText_; }
    void setWantsText(bool on) { wantsText_ = on; }

    /// The back key (Escape, Android back) went down this frame.
    bool backKeyDown() const { return backDown_; }
    bool hasFocus() const { return focus_; }
    /// Fired when the application gains (true) or loses (false) the focus.
    Event<bool> focusChanged;

    /// Engine side: builds this frame's state.
    void beginFrame(double realTime);

private:
    void apply(const InputEvent& e);
    void applyTouch(const InputEvent& e);
    void applyMouse(const InputEvent& e);
    Touch* findTouch(int finger);

    InputSource* source_ = nullptr;
    std::vector<InputEvent> injected_;
    std::vector<InputEvent> deferred_;  // releases that must wait one frame
    std::vector<InputEvent> scratch_;
    std::vector<Touch> touches_;
    Vec2 screen_{540, 960};
    Vec2 mousePosition_;
    bool mouseDown_ = false, mouseHeld_ = false, mouseUp_ = false;
    bool backDown_ = false;
    float wheel_ = 0;
    std::vector<std::string> typed_;
    bool wantsText_ = false;
    Vec2 wheelPosition_;
    bool focus_ = true;
};

}  // namespace engine
