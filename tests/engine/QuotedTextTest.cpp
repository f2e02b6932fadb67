#include <gtest/gtest.h>

#include <string>

#include "engine/core/QuotedText.h"
#include "engine/input/ScriptedInput.h"

namespace {

struct QuoteCase {
    const char* name;
    std::string text;
    std::string quoted;
};

class QuotedText : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(QuotedText, RepeatsOnlyWhatATerminalShowsAsItIs) {
    EXPECT_EQ(engine::quotedForMessage(GetParam().text, 10), GetParam().quoted);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, QuotedText,
    ::testing::Values(
        QuoteCase{"Plain", "Retry", "'Retry'"}, QuoteCase{"Empty", "", "''"},
        QuoteCase{"AnEscapeSequence", "\x1b[2J\x1b]0;x\x07", "'\\x1B[2J\\x1B]0;x\\x07'"},
        QuoteCase{"QuotesAndBackslashes", "a'b\\c", "'a\\'b\\\\c'"},
        QuoteCase{"Utf8StaysAsItIs", "Réglages", "'Réglages'"},
        QuoteCase{"InvalidUtf8", "a\xFF\xC3(b", "'a\\xFF\\xC3(b'"},
        QuoteCase{"AnOverlongSequence", "\xC0\xAF", "'\\xC0\\xAF'"},
        QuoteCase{"ASurrogate", "\xED\xA0\x80", "'\\xED\\xA0\\x80'"},
        QuoteCase{"DeleteAndTab", "a\x7F\tb", "'a\\x7F\\tb'"},
        QuoteCase{"TooLong", std::string(3'000'000, 'x'), "'xxxxxxxxxx'... (3000000 bytes in all)"},
        QuoteCase{"CutBetweenCharacters", "ééééééééééé", "'éééééééééé'... (22 bytes in all)"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ScriptCase {
    const char* name;
    std::string script;
    std::string message;
};

class InputScriptMessage : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(InputScriptMessage, QuotesAndShortensWhatItRepeats) {
    try {
        engine::ScriptedInput::parse(GetParam().script);
        FAIL() << "the script was accepted";
    } catch (const engine::InputScriptError& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().message);
    }
}

const std::string kLong(3'000'000, '7');

INSTANTIATE_TEST_SUITE_P(
    Scripts, InputScriptMessage,
    ::testing::Values(
        ScriptCase{"AnEscapeSequenceAsTheEvent", "1 \x1b[31mred",
                   "line 1: unknown event '\\x1B[31mred' (expected down, move, up, wheel, back, "
                   "tap, wait or type)"},
        ScriptCase{"InvalidUtf8AsTheTime", "\xFF\xFE down 0.5 0.5",
                   "line 1: time must be a number of seconds, got '\\xFF\\xFE'"},
        ScriptCase{"AThreeMegabyteTime", kLong + " down 0.5 0.5",
                   "line 1: time must be a number of seconds, got "
                   "'7777777777777777777777777777777777777777'... (3000000 bytes in all)"},
        ScriptCase{"APositionWithAControlCharacter", "1 down 0.5 \x01",
                   "line 1: Y must be a number from 0 to 1, got '\\x01'"},
        ScriptCase{"AWaitLimit", "1 wait Menu \x1b",
                   "line 1: the wait's limit must be a number of seconds, got '\\x1B'"},
        ScriptCase{"AControlCharacterEscapedInTypedText", "1 type ab\\\x02",
                   "line 1: unknown escape '\\\\\\x02' in 'type' (expected \\n, \\b or "
                   "\\\\)"},
        ScriptCase{"WheelNotchesWithAControlCharacter", "1 wheel 0.5 0.5 #\x10",
                   "line 1: the wheel's notches must be a number from -100 to 100, got '#\\x10'"},
        ScriptCase{"TooManyWordsAfterAControlEvent", "1 \x1b[A",
                   "line 1: unknown event '\\x1B[A' (expected down, move, up, wheel, back, tap, "
                   "wait or type)"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
