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
    // "one two" takes 7 × 6 = 42 units and fits in 45, while all 13 characters need 78. A word
    // wider than the limit stays whole, and a line of exactly the limit, such as "break here" at
    // 60, is kept. Tags take no width, and accented letters count once each: "été où" is 6 × 6 =
    // 36.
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

// French writes a no-break space before ":" and a narrow one before "?": the line never
// breaks there, so the sign never starts a line alone.
TEST(TextFit, NeverBreaksAtANoBreakSpace) {
    // At size 10 a line of 100 units holds 16 characters.
    EXPECT_EQ(TextFit::wrap("Voulez-vous quitter\u202f?", 10, 100), "Voulez-vous\nquitter\u202f?");
    EXPECT_EQ(TextFit::wrap("Score\u00a0: 12", 10, 40), "Score\u00a0:\n12");
    EXPECT_EQ(TextFit::wrap("«\u00a0Basique\u00a0»", 10, 30), "«\u00a0Basique\u00a0»")
        << "a word too long for the line stays whole";
}

TEST(TextFit, SizeCountsWhatAReaderSeesOnTheWidestLine) {
    engine::Vec2 s = TextFit::size("<b>ab</b>\nabcd", 10);
    // The second line is the widest with four characters; the tags on the first add nothing.
    EXPECT_FLOAT_EQ(s.x, 4 * 0.6f * 10);
    EXPECT_FLOAT_EQ(s.y, 2 * TextFit::kLineHeight * 10);
    EXPECT_GT(TextFit::size("abcd", 10, true).x, s.x);
}

TEST_F(WrappedText, BreaksToItsRectangle) {
    auto* rt = element("text", {0.5f, 0.5f}, {0, 0}, {45, 100});
    auto* t = rt->gameObject().addComponent<engine::UiText>("one two three", 10);
    EXPECT_EQ(t->shownText(), "one two three");
    t->wrap = true;
    // Turning on wrap changes only the shown text; the break uses the rectangle's width of 45.
    EXPECT_EQ(t->shownText(), "one two\nthree");
    EXPECT_FLOAT_EQ(t->estimatedSize().y, 2 * TextFit::kLineHeight * 10);
}

TEST_F(WrappedText, ShrinksToFitItsRectangleOnlyWhereItWouldNotFit) {
    struct Case {
        const char* text;
        bool wrap;
        float width, height;
        float expectedSize;
    } cases[] = {
        {"short", false, 100, 20, 10},                  // fits at its size
        {"a long line of text", false, 57, 20, 5},      // 19 characters in 57 units
        {"one two three", true, 45, 12, 5.4f},          // one line would need 78 units
        {"far too long for any box", false, 10, 5, 4},  // stops at the smallest size
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto* rt = element("text", {0.5f, 0.5f}, {0, 0}, {c.width, c.height});
        auto* t = rt->gameObject().addComponent<engine::UiText>(c.text, 10);
        t->wrap = c.wrap;
        t->shrinkToFit = true;
        t->minFontSize = 4;
        EXPECT_LE(t->shownFontSize(), 10);
        // At the smallest size the 24 characters still need 24 × 0.6 × 4 = 57.6 units in a box of
        // 10, so the checks for fitting are skipped.
        if (c.expectedSize == 4) {
            EXPECT_FLOAT_EQ(t->shownFontSize(), 4);
            continue;
        }
        const engine::Vec2 need = t->estimatedSize();
        // The fit is a hard limit, whereas the size below may differ from the expected one by 6
        // percent.
        EXPECT_LE(need.x, c.width);
        EXPECT_LE(need.y, c.height);
        EXPECT_NEAR(t->shownFontSize(), c.expectedSize, c.expectedSize * 0.06f);
    }
}

TEST_F(WrappedText, AShrunkTextIsMeasuredAgainWhenItsTextOrItsBoxChanges) {
    auto* rt = element("text", {0.5f, 0.5f}, {0, 0}, {57, 20});
    auto* t = rt->gameObject().addComponent<engine::UiText>("a long line of text", 10);
    t->shrinkToFit = true;
    t->minFontSize = 4;
    // 19 characters need 114 units at size 10 but the box has 57, so the size drops to about half.
    const float shrunk = t->shownFontSize();
    EXPECT_LT(shrunk, 10);
    t->text = "short";
    EXPECT_FLOAT_EQ(t->shownFontSize(), 10);
    t->text = "a long line of text";
    EXPECT_FLOAT_EQ(t->shownFontSize(), shrunk);
    // The text is unchanged here; the wider box alone must bring the full size back, as 114 fits
    // in 300.
    rt->sizeDelta = {300, 20};
    EXPECT_FLOAT_EQ(t->shownFontSize(), 10);
}
