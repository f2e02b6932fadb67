/*
 * Checks how marked-up text is split into styled runs, how it is stripped to plain text and how
 * colour words are read. A table drives the parsing cases and compares whole lists of runs, so a
 * wrong split, flag or colour all fail the same way. The single tests below cover a base style,
 * stripping and the accepted colour forms.
 */
#include <gtest/gtest.h>

#include "engine/render/RichText.h"

using engine::Color;
using engine::RichText;
using engine::TextRun;
using engine::TextRuns;

namespace {

constexpr Color kWhite = Color::white();
constexpr Color kRed{1, 0, 0, 1};

struct ParseCase {
    const char* text;
    // Each run lists its text, then bold, italic and colour; text outside any tag is white.
    TextRuns runs;
};

class RichTextParse : public testing::TestWithParam<ParseCase> {};

}  // namespace

TEST_P(RichTextParse, GivesStyledRuns) {
    EXPECT_EQ(RichText::parse(GetParam().text), GetParam().runs);
}

// In the hex case the last pair, 80, is the alpha: 128 of 255. That text has no closing tag, so a
// style left open runs to the end.
INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextParse,
    testing::Values(
        ParseCase{"plain", {{"plain", false, false, kWhite}}},
        ParseCase{
            "a<b>b</b>c",
            {{"a", false, false, kWhite}, {"b", true, false, kWhite}, {"c", false, false, kWhite}}},
        ParseCase{"<i><b>x</b></i>", {{"x", true, true, kWhite}}},
        ParseCase{"<color=red>r</color>", {{"r", false, false, kRed}}},
        ParseCase{"<color=#00FF0080>g", {{"g", false, false, Color{0, 1, 0, 128 / 255.0f}}}},
        ParseCase{"<color=magenta>[Save] </color>ok",
                  {{"[Save] ", false, false, Color{1, 0, 1, 1}}, {"ok", false, false, kWhite}}},
        // Not tags: they stay as written.
        ParseCase{"<u>x</u>", {{"<u>x</u>", false, false, kWhite}}},
        ParseCase{"<color=nope>x", {{"<color=nope>x", false, false, kWhite}}},
        ParseCase{"<color=#12345>x", {{"<color=#12345>x", false, false, kWhite}}},
        ParseCase{"x</b>", {{"x</b>", false, false, kWhite}}},
        ParseCase{"1 < 2 <b>y", {{"1 < 2 ", false, false, kWhite}, {"y", true, false, kWhite}}},
        ParseCase{"open <", {{"open <", false, false, kWhite}}}));

TEST(RichText, ClosingTagCannotUndoTheBaseStyle) {
    TextRuns runs = RichText::parse("a</b>", kWhite, true);
    // Stops here on a wrong count, since the next lines index the first run.
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "a</b>");
    EXPECT_TRUE(runs[0].bold);
}

TEST(RichText, PlainStripsOnlyRealTags) {
    EXPECT_EQ(RichText::plain("<b>Score</b> <color=#FFD166>12</color> <x>"), "Score 12 <x>");
}

TEST(RichText, ColourNamesIgnoreCaseAndHexNeedsSixOrEightDigits) {
    EXPECT_EQ(RichText::parseColor("RED"), kRed);
    EXPECT_EQ(RichText::parseColor("#ff0000"), kRed);
    EXPECT_FALSE(RichText::parseColor("#ff00"));
    EXPECT_FALSE(RichText::parseColor("#gg0000"));
    EXPECT_FALSE(RichText::parseColor(""));
}
