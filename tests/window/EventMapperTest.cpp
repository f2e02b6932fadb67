#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/sdl/SdlEventMapper.h"

using engine::InputEvent;
using engine::SdlEventMapper;
using engine::Vec2;
using engine::WindowSignal;
using T = InputEvent::Type;

namespace {

// A high-DPI window: 270 × 480 points drawn on 540 × 960 pixels.
SdlEventMapper mapper() {
    // Each call builds a new mapper, so a release is mapped with no memory of the press before it.
    return SdlEventMapper(Vec2{270, 480}, Vec2{540, 960});
}

SDL_Event mouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

SDL_Event key(SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

}  // namespace

TEST(EventMapper, LeftMouseIsThePrimaryButtonInPixelsFromTheBottomLeft) {
    WindowSignal s;
    auto ev = mapper().map(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 40), s);
    ASSERT_TRUE(ev);
    EXPECT_EQ(ev->type, T::MouseDown);
    // Two pixels per point: x is 10 * 2 = 20, and y is 960 - 40 * 2 = 880, since SDL counts down
    // from the top.
    EXPECT_EQ(ev->position, (Vec2{20, 880}));
    auto up = mapper().map(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 0, 480), s);
    ASSERT_TRUE(up);
    EXPECT_EQ(up->type, T::MouseUp);
    EXPECT_EQ(up->position, (Vec2{0, 0}));
}

TEST(EventMapper, OtherButtonsAndMouseEventsMadeFromTouchesAreIgnored) {
    WindowSignal s;
    EXPECT_FALSE(mapper().map(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 1), s));
    // SDL marks a mouse event it made from a touch with this id; the finger event arrives as well,
    // so mapping both would count one touch twice.
    EXPECT_FALSE(mapper().map(
        mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 1, SDL_TOUCH_MOUSEID), s));
}

TEST(EventMapper, FingersBecomeTouchesWithTheirPhases) {
    struct Case {
        Uint32 type;
        T expected;
    };
    for (Case c : {Case{SDL_FINGERDOWN, T::TouchDown}, Case{SDL_FINGERMOTION, T::TouchMove},
                   Case{SDL_FINGERUP, T::TouchUp}}) {
        SDL_Event e{};
        e.type = c.type;
        e.tfinger.fingerId = 3;
        e.tfinger.x = 0.5f;
        e.tfinger.y = 0.25f;
        WindowSignal s;
        auto ev = mapper().map(e, s);
        ASSERT_TRUE(ev);
        EXPECT_EQ(ev->type, c.expected);
        EXPECT_EQ(ev->finger, 3);
        // Finger coordinates are shares of the window, not points: 0.5 * 540 = 270, and 960 - 0.25
        // * 960 = 720.
        EXPECT_EQ(ev->position, (Vec2{270, 720}));
    }
}

TEST(EventMapper, EscapeAndAndroidBackAreTheBackKeyButRepeatsAreNot) {
    WindowSignal s;
    for (SDL_Keycode k : {SDLK_ESCAPE, SDLK_AC_BACK}) {
        auto ev = mapper().map(key(k), s);
        ASSERT_TRUE(ev);
        EXPECT_EQ(ev->type, T::BackKey);
    }
    EXPECT_FALSE(mapper().map(key(SDLK_ESCAPE, true), s));
    EXPECT_FALSE(mapper().map(key(SDLK_a), s));
}

TEST(EventMapper, FocusResizeAndQuitReachTheApplication) {
    WindowSignal s;
    EXPECT_EQ(mapper().map(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), s)->type, T::FocusGained);
    EXPECT_EQ(mapper().map(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), s)->type, T::FocusLost);
    EXPECT_FALSE(mapper().map(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED), s));
    EXPECT_TRUE(s.resized);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(mapper().map(quit, s));
    EXPECT_TRUE(s.quit);
}

TEST(EventMapper, ADegenerateWindowSizeNeverDividesByZero) {
    // A plain pixels-over-points scale would be 0 / 0 here, which is NaN; the event must still
    // come out, with finite coordinates.
    SdlEventMapper m(Vec2{0, 0}, Vec2{0, 0});
    WindowSignal s;
    auto ev = m.map(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 5), s);
    ASSERT_TRUE(ev);
    EXPECT_TRUE(std::isfinite(ev->position.x));
    EXPECT_TRUE(std::isfinite(ev->position.y));
}

// The wheel turns where the pointer is, in notches: a flipped wheel (natural scrolling) turns
// the other way, and a sideways turn or a turn made from a touch is no notch at all.
TEST(EventMapper, TheWheelGivesNotchesAtThePointer) {
    struct Case {
        int y;
        Uint32 direction;
        Uint32 which;
        bool mapped;
        float notches;
    };
    for (const Case& c :
         {Case{1, SDL_MOUSEWHEEL_NORMAL, 0, true, 1}, Case{-2, SDL_MOUSEWHEEL_NORMAL, 0, true, -2},
          Case{1, SDL_MOUSEWHEEL_FLIPPED, 0, true, -1}, Case{0, SDL_MOUSEWHEEL_NORMAL, 0, false, 0},
          Case{1, SDL_MOUSEWHEEL_NORMAL, SDL_TOUCH_MOUSEID, false, 0}}) {
        SCOPED_TRACE(c.y);
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = c.y;
        e.wheel.direction = c.direction;
        e.wheel.which = c.which;
        e.wheel.mouseX = 10;
        e.wheel.mouseY = 40;
        WindowSignal s;
        auto ev = mapper().map(e, s);
        ASSERT_EQ(ev.has_value(), c.mapped);
        if (!ev)
            continue;
        EXPECT_EQ(ev->type, T::MouseWheel);
        EXPECT_EQ(ev->wheel, c.notches);
        EXPECT_EQ(ev->position, (Vec2{20, 880}));
    }
}
