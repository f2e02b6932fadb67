#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"

using engine::Input;
using engine::InputEvent;
using engine::ScriptedInput;
using engine::TouchPhase;

TEST(Input, TouchGoesThroughItsPhasesOverFrames) {
    Input in;
    in.inject({InputEvent::Type::TouchDown, 0, {10, 10}});
    in.beginFrame(0);
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Began);
    // A frame without events turns a held touch from Began to Stationary.
    in.beginFrame(0);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Stationary);
    in.inject({InputEvent::Type::TouchMove, 0, {15, 12}});
    in.beginFrame(0);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Moved);
    // The delta is measured from the previous position: (15, 12) - (10, 10) = (5, 2).
    EXPECT_EQ(in.touches()[0].deltaPosition, (engine::Vec2{5, 2}));
    in.inject({InputEvent::Type::TouchUp, 0, {15, 12}});
    in.beginFrame(0);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Ended);
    // An ended touch is shown for one frame and then dropped from the list.
    in.beginFrame(0);
    EXPECT_EQ(in.touchCount(), 0);
}

TEST(Input, APressAndReleaseInOneFrameAreSeenOverTwoFrames) {
    Input in;
    in.inject({InputEvent::Type::TouchDown, 3, {1, 1}});
    // The release is held back to the following frame. If both were applied at once, code that
    // reads the state once per frame would miss the press.
    in.inject({InputEvent::Type::TouchUp, 3, {1, 1}});
    in.inject({InputEvent::Type::MouseDown, 0, {2, 2}});
    in.inject({InputEvent::Type::MouseUp, 0, {2, 2}});
    in.beginFrame(0);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Began);
    EXPECT_TRUE(in.mouseButtonDown());
    EXPECT_TRUE(in.mouseButton());
    EXPECT_FALSE(in.mouseButtonUp());
    in.beginFrame(0);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Ended);
    EXPECT_FALSE(in.mouseButtonDown());
    EXPECT_FALSE(in.mouseButton());
    EXPECT_TRUE(in.mouseButtonUp());
}

TEST(Input, BackKeyAndFocusLastOneFrame) {
    Input in;
    std::vector<bool> focus;
    in.focusChanged.add([&](bool f) { focus.push_back(f); });
    in.inject({InputEvent::Type::BackKey, 0, {}});
    in.inject({InputEvent::Type::FocusLost, 0, {}});
    // Losing focus twice is reported once, as the single entry in the list below shows.
    in.inject({InputEvent::Type::FocusLost, 0, {}});
    in.beginFrame(0);
    EXPECT_TRUE(in.backKeyDown());
    EXPECT_FALSE(in.hasFocus());
    in.beginFrame(0);
    EXPECT_FALSE(in.backKeyDown());
    EXPECT_EQ(focus, (std::vector<bool>{false}));
}

TEST(ScriptedInput, ReplaysEventsAtTheirTimesInScreenPixels) {
    // The comment and the blank line yield no steps, which leaves four.
    auto steps =
        ScriptedInput::parse("# a drag\n0.5 down 0.5 0.25\n\n1.0 move 1 1\n1.5 up 1 1\n2 back\n");
    ASSERT_EQ(steps.size(), 4u);
    ScriptedInput script(steps, {200, 100});
    std::vector<InputEvent> out;
    script.poll(0.4, out);
    EXPECT_TRUE(out.empty());
    // A step due exactly at the polled time is included, so both the 0.5 and the 1.0 line come
    // out.
    script.poll(1.0, out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].type, InputEvent::Type::TouchDown);
    // Fractions of the 200 x 100 screen become pixels with y flipped: x = 0.5 * 200 = 100 and y =
    // (1 - 0.25) * 100 = 75.
    EXPECT_EQ(out[0].position, (engine::Vec2{100, 75}));  // y measured from the top
    EXPECT_EQ(out[1].position, (engine::Vec2{200, 0}));
    script.poll(5, out);
    EXPECT_EQ(out.back().type, InputEvent::Type::BackKey);
    EXPECT_TRUE(script.finished());
}

TEST(ScriptedInput, ATapLineCarriesItsNameAndLine) {
    auto steps = ScriptedInput::parse("0.5 down 0 0\n\n# pause\n1.25 tap ConfirmBox/Yes\n");
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].kind, ScriptedInput::Step::Kind::Event);
    EXPECT_EQ(steps[1].kind, ScriptedInput::Step::Kind::Tap);
    EXPECT_EQ(steps[1].target, "ConfirmBox/Yes");
    EXPECT_EQ(steps[1].time, 1.25);
    EXPECT_EQ(steps[1].line, 4);
}

TEST(ScriptedInput, MalformedLinesNameTheirLine) {
    struct Case {
        const char* text;
        int line;
    } cases[] = {
        {"x down 0 0", 1},
        {"0 down 0 0\n1 hop 0 0", 2},
        {"0 down 0", 1},
        {"0 down 0 1.5", 1},
        {"0 back 1 1", 1},
        {"2 down 0 0\n1 up 0 0", 2},
        {"-1 down 0 0", 1},
        {"0 down 0 nan", 1},
        {"0 tap", 1},
        {"0 tap A B", 1},
        {"soon tap A", 1},
        {"1 tap A\n0.5 tap B", 2},
        {"0 wheel 0 0", 1},
        {"0 wheel 0 0 many", 1},
        {"0 type", 1},
        {"0 type \\q", 1},
        {"1 type a\n0 type b", 2},
    };
    for (const auto& c : cases) {
        try {
            ScriptedInput::parse(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const engine::InputScriptError& e) {
            EXPECT_EQ(e.line(), c.line) << c.text;
            EXPECT_NE(std::string(e.what()).find("line " + std::to_string(c.line)),
                      std::string::npos);
        }
    }
}

// A wheel line carries its notches; a type line its whole text, spaces kept, with Enter and
// the backspace written as escapes. Replayed, the text arrives as runs of typing cut by the
// keys, in order.
TEST(ScriptedInput, WheelAndTypeLinesReplayAsWheelNotchesAndTyping) {
    using T = engine::InputEvent::Type;
    auto steps = ScriptedInput::parse("0 wheel 0.5 0.5 -3\n1 type  two  words\\b\\n\\\\\n");
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].wheel, -3);
    EXPECT_EQ(steps[1].target, " two  words\b\n\\");
    ScriptedInput script(steps, {100, 200});
    std::vector<engine::InputEvent> out;
    script.poll(2, out);
    ASSERT_EQ(out.size(), 5u);
    EXPECT_EQ(out[0].type, T::MouseWheel);
    EXPECT_EQ(out[0].wheel, -3);
    EXPECT_EQ(out[0].position, (engine::Vec2{50, 100}));
    EXPECT_EQ(out[1].type, T::TextInput);
    EXPECT_EQ(out[1].text, " two  words");
    EXPECT_EQ(out[2].type, T::TextBackspace);
    EXPECT_EQ(out[3].type, T::TextSubmit);
    EXPECT_EQ(out[4].text, "\\");
}
