#include "engine/sdl/SdlEventMapper.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

// Sizes are kept at 1 or more, so the division in fromMouse cannot hit zero when a window reports
// no area.
void SdlEventMapper::setSizes(Vec2 windowSize, Vec2 drawableSize) {
    window_ = {std::max(windowSize.x, 1.0f), std::max(windowSize.y, 1.0f)};
    drawable_ = {std::max(drawableSize.x, 1.0f), std::max(drawableSize.y, 1.0f)};
}

Vec2 SdlEventMapper::fromMouse(int x, int y) const {
    // With a 540x960 window and a 1080x1920 drawable both factors are 2, so a click at (100, 200)
    // becomes (200, 1920 - 400) = (200, 1520).
    float sx = drawable_.x / window_.x, sy = drawable_.y / window_.y;
    return {static_cast<float>(x) * sx, drawable_.y - static_cast<float>(y) * sy};
}

// SDL gives finger positions as 0..1 from the top left, so the window size plays no part here.
Vec2 SdlEventMapper::fromFinger(float x, float y) const {
    return {x * drawable_.x, (1.0f - y) * drawable_.y};
}

// Anything that is not down or up counts as a move, so callers must pass finger events alone.
InputEvent::Type SdlEventMapper::fingerType(unsigned sdlType) const {
    if (sdlType == SDL_FINGERDOWN)
        return InputEvent::Type::TouchDown;
    if (sdlType == SDL_FINGERUP)
        return InputEvent::Type::TouchUp;
    return InputEvent::Type::TouchMove;
}

std::optional<InputEvent> SdlEventMapper::map(const SDL_Event& e, WindowSignal& signal) const {
    using T = InputEvent::Type;
    switch (e.type) {
        case SDL_QUIT:
            signal.quit = true;
            return std::nullopt;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Mouse events made up from touches would count the finger twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) {
                return std::nullopt;
            }
            return InputEvent{e.type == SDL_MOUSEBUTTONDOWN ? T::MouseDown : T::MouseUp, 0,
                              fromMouse(e.button.x, e.button.y)};
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID)
                return std::nullopt;
            return InputEvent{T::MouseMove, 0, fromMouse(e.motion.x, e.motion.y)};
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID || e.wheel.y == 0)
                return std::nullopt;
            InputEvent wheel{T::MouseWheel, 0, fromMouse(e.wheel.mouseX, e.wheel.mouseY)};
            const bool flipped = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED;
            wheel.wheel = static_cast<float>(flipped ? -e.wheel.y : e.wheel.y);
            return wheel;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            return InputEvent{fingerType(e.type), static_cast<int>(e.tfinger.fingerId & 0x7FFFFFFF),
                              fromFinger(e.tfinger.x, e.tfinger.y)};
        case SDL_TEXTINPUT: {
            InputEvent typed{T::TextInput, 0, {}};
            typed.text = e.text.text;
            return typed;
        }
        case SDL_KEYDOWN:
            // Held, the editing keys repeat as they do in any text box.
            if (e.key.keysym.sym == SDLK_BACKSPACE)
                return InputEvent{T::TextBackspace, 0, {}};
            if (e.key.repeat)
                return std::nullopt;
            if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER)
                return InputEvent{T::TextSubmit, 0, {}};
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
                return InputEvent{T::BackKey, 0, {}};
            }
            if (e.key.keysym.sym == SDLK_F12)
                signal.screenshotKey = true;
            return std::nullopt;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    return InputEvent{T::FocusGained, 0, {}};
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    return InputEvent{T::FocusLost, 0, {}};
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    signal.resized = true;
                    return std::nullopt;
                default:
                    return std::nullopt;
            }
        default:
            return std::nullopt;
    }
}

}  // namespace engine
