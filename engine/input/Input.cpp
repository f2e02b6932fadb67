#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

Touch* Input::findTouch(int finger) {
    for (auto& t : touches_) {
        if (t.fingerId == finger)
            return &t;
    }
    return nullptr;
}

void Input::beginFrame(double realTime) {
    // Touches that ended last frame are gone; the rest stand still until an event moves them.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled;
    });
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    mouseDown_ = mouseUp_ = false;
    backDown_ = false;
    wheel_ = 0;
    typed_.clear();

    scratch_.clear();
    scratch_.swap(deferred_);
    if (source_)
        source_->poll(realTime, scratch_);
    scratch_.insert(scratch_.end(), injected_.begin(), injected_.end());
    injected_.clear();
    std::vector<InputEvent> events;
    events.swap(scratch_);
    for (const auto& e : events)
        apply(e);
}

void Input::apply(const InputEvent& e) {
    using T = InputEvent::Type;
    switch (e.type) {
        case T::TouchDown:
        case T::TouchMove:
        case T::TouchUp:
        case T::TouchCancel:
            applyTouch(e);
            break;
        case T::MouseDown:
        case T::MouseMove:
        case T::MouseUp:
            applyMouse(e);
            break;
        case T::MouseWheel:
            wheel_ += e.wheel;
            wheelPosition_ = e.position;
            break;
        case T::BackKey:
            backDown_ = true;
            break;
        case T::TextInput:
            if (!e.text.empty())
                typed_.push_back(e.text);
            break;
        case T::TextBackspace:
            typed_.emplace_back("\b");
            break;
        case T::TextSubmit:
            typed_.emplace_back("\n");
            break;
        case T::FocusGained:
        case T::FocusLost: {
            bool now = e.type == T::FocusGained;
            if (now != focus_) {
                focus_ = now;
                focusChanged.invoke(now);
            }
            break;
        }
    }
}

void Input::applyTouch(const InputEvent& e) {
    using T = InputEvent::Type;
    Touch* t = findTouch(e.finger);
    if (e.type == T::TouchDown) {
        if (t)
            return;  // already down: a duplicate press changes nothing
        touches_.push_back({e.finger, e.position, {}, TouchPhase::Began});
        return;
    }
    if (!t)
        return;  // a move or release of a finger that never went down
    if (t->phase == TouchPhase::Began && e.type != T::TouchMove) {
        deferred_.push_back(e);  // let the press be seen for a whole frame first
        return;
    }
    if (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Cancelled)
        return;
    // Adds up over the frame: moves from x 10 to 14 and then 20 leave a delta of 10.
    t->deltaPosition += e.position - t->position;
    t->position = e.position;
    if (e.type == T::TouchUp) {
        t->phase = TouchPhase::Ended;
    } else if (e.type == T::TouchCancel) {
        t->phase = TouchPhase::Cancelled;
    } else if (t->phase != TouchPhase::Began) {
        t->phase = TouchPhase::Moved;
    }
}

void Input::applyMouse(const InputEvent& e) {
    using T = InputEvent::Type;
    if (e.type == T::MouseDown) {
        mousePosition_ = e.position;
        if (mouseHeld_)
            return;
        mouseDown_ = mouseHeld_ = true;
        return;
    }
    if (e.type == T::MouseUp) {
        if (!mouseHeld_)
            return;
        // As with touches, the release waits a frame, so down and up are seen separately.
        if (mouseDown_) {
            deferred_.push_back(e);
            return;
        }
        mousePosition_ = e.position;
        mouseHeld_ = false;
        mouseUp_ = true;
        return;
    }
    mousePosition_ = e.position;
}

}  // namespace engine
