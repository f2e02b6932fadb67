#include <gtest/gtest.h>

#include "engine/ui/TextFit.h"
#include "engine/ui/UiText.h"
#include "tests/ui/UiFixture.h"

using engine::TextFit;

namespace {
class WrappedText : public ui_test::UiFixture {};
}  // namespace

// One plain character is 0.6 font sizes wide: at size 10, six units.
TEST(TextFit, BreaksAtSpacesToKeepToTheWidth) {
    struct Case {
        const char* text;
        float width;
        const char* wrapped;
    };
    for (const Case& c : {
             Case{"one two three", 200, "one two three"},
             Case{"one two three", 45, "one two\nthree"},
             Case{"one two three", 20, "one\ntwo\nthree"},
             Case{"unbreakable word", 30, "unbreakable\nword"},
             Case{"kept\nbreak here", 60, "kept\nbreak here"},
             Case{"<b>bold</b> <color=#FF0000>red text</color>", 50,
                  "<b>bold</b> <color=#FF0000>red\ntext</color>"},
             Case{"été où", 36, "été où"},
         }) {
        EXPECT_EQ(TextFit::wrap(c.text, 10, c.width), c.wrapped) << c.text;
    }
}

TEST(TextFit, SizeCountsWhatAReaderSeesOnTheWidestLine) {
    engine::Vec2 s = TextFit::size("<b>ab</b>\nabcd", 10);
    EXPECT_FLOAT_EQ(s.x, 4 * 0.6f * 10);
    EXPECT_FLOAT_EQ(s.y, 2 * TextFit::kLineHeight * 10);
    EXPECT_GT(TextFit::size("abcd", 10, true).x, s.x);
}

TEST_F(WrappedText, BreaksToItsRectangle) {
    auto* rt = element("text", {0.5f, 0.5f}, {0, 0}, {45, 100});
    auto* t = rt->gameObject().addComponent<engine::UiText>("one two three", 10);
    EXPECT_EQ(t->shownText(), "one two three");
    t->wrap = true;
    EXPECT_EQ(t->shownText(), "one two\nthree");
    EXPECT_FLOAT_EQ(t->estimatedSize().y, 2 * TextFit::kLineHeight * 10);
}
