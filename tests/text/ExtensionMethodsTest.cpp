/*
 * Pins down the text, colour, number, transform and hashing helpers with fixed inputs and exact
 * results. Many cases sit at an edge: negative spans, values outside 0 to 1, an empty source
 * range, characters outside ASCII and malformed Base64. The password tests first check a known
 * vector, then feed a freshly made hash back into the check.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/Engine.h"
#include "game/ui/ExtensionMethods.h"

using Halvo::ExtensionMethods;
using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

TEST(ExtensionMethods, ShortForm) {
    // Units that are zero are left out, so 1 h 5 s has no minutes. Whole days are dropped: 26
    // hours shows as 2h. A fraction of a second is cut off, and a negative span gives an empty
    // text.
    struct Case {
        Halvo::TimeSpan span;
        const char* text;
    } cases[] = {
        {hours(1) + seconds(5), "1h5s"}, {seconds(90), "1m30s"}, {hours(26), "2h"},
        {Halvo::TimeSpan(0.9), ""},      {seconds(-30), ""},     {hours(2) + minutes(3), "2h3m"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExtensionMethods::ToShortForm(c.span), c.text);
}

TEST(ExtensionMethods, EmphasisAndColour) {
    using T = ExtensionMethods::EmphasizeType;
    EXPECT_EQ(ExtensionMethods::AddBold("x"), "<b>x</b>");
    EXPECT_EQ(ExtensionMethods::AddItalic("x"), "<i>x</i>");
    EXPECT_EQ(ExtensionMethods::AddBrackets("x"), "[x]");
    // A value that matches no emphasis returns the text unchanged.
    EXPECT_EQ(ExtensionMethods::Emphasize("x", static_cast<T>(7)), "x");
    EXPECT_EQ(ExtensionMethods::Colorize("x", engine::Color::white()), "<color=#FFFFFF>x</color>");
    // Half of 255 is 127.5, which is cut to 127, or 7F; rounding would give 80. The alpha of 0
    // does not appear in the tag.
    EXPECT_EQ(ExtensionMethods::Colorize("x", engine::Color(1, 0.5f, 0, 0)),
              "<color=#FF7F00>x</color>");
    EXPECT_EQ(ExtensionMethods::Colorize("x", "yellow"), "<color=yellow>x</color>");
    // Input is limited to the range 0 to 1 before scaling, so 2 gives 255 and -1 gives 0 instead
    // of wrapping round.
    EXPECT_EQ(ExtensionMethods::ToByte(2), 255);
    EXPECT_EQ(ExtensionMethods::ToByte(-1), 0);
    EXPECT_EQ(ExtensionMethods::ToByte(0.5f), 127);
}

TEST(ExtensionMethods, RemapAndItsDivisionByZero) {
    // 5 lies halfway between 0 and 10, so the result lies halfway between 100 and 200.
    EXPECT_FLOAT_EQ(ExtensionMethods::Remap(5, 0, 10, 100, 200), 150);
    EXPECT_FLOAT_EQ(ExtensionMethods::Remap(20, 0, 10, 0, 1), 2);  // no clamping
    // The source range is empty, so the division is 0/0, which is NaN in floating point.
    EXPECT_TRUE(std::isnan(ExtensionMethods::Remap(1, 1, 1, 0, 5)));
}

TEST(ExtensionMethods, ResetTransformationUnderAParent) {
    engine::Engine e;
    auto* p = e.createObject("p");
    p->transform().setLocalPosition({4, 4, 0});
    auto* c = e.createObject("c", p);
    c->transform().setLocalRotation(33);
    c->transform().setLocalScale({3, 3, 3});
    ExtensionMethods::ResetTransformation(c->transform());
    // This is the world position: with the parent at (4, 4, 0), a reset of the local position
    // alone would leave the child there. Rotation and scale are checked as local values.
    EXPECT_EQ(c->transform().position(), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(c->transform().localRotation(), 0);
    EXPECT_EQ(c->transform().localScale(), (engine::Vec3{1, 1, 1}));
}

TEST(ExtensionMethods, Md5OfAsciiWithOtherCharactersAsQuestionMarks) {
    EXPECT_EQ(ExtensionMethods::MD5("data"), "8d777f385d3dfec8815d20f7496026dc");
    // "é" and "€" are two and three bytes in UTF-8; each is one character, so one '?'.
    EXPECT_EQ(ExtensionMethods::MD5("\xC3\xA9t\xE2\x82\xAC"), ExtensionMethods::MD5("?t?"));
    EXPECT_EQ(ExtensionMethods::MD5("?t?"), "e035418dbb4edbce87a96041eb8f2eb3");
}

TEST(ExtensionMethods, Pbkdf2CheckAgainstAKnownVector) {
    // PBKDF2-HMAC-SHA1("password", "salt", 1 round, 20 bytes), the first published test vector.
    EXPECT_TRUE(ExtensionMethods::HashPBKDF2Check("password",
                                                  "c2FsdA==", "DGDID5YfDnHzqbUkr2ASBi/gN6Y=", 1));
    EXPECT_FALSE(ExtensionMethods::HashPBKDF2Check("password",
                                                   "c2FsdA==", "DGDID5YfDnHzqbUkr2ASBi/gN6Y=", 2));
    // A salt that is not Base64 makes the check answer false rather than throw.
    EXPECT_FALSE(ExtensionMethods::HashPBKDF2Check("password", "not base64!",
                                                   "DGDID5YfDnHzqbUkr2ASBi/gN6Y=", 1));
}

TEST(ExtensionMethods, Pbkdf2HashSplitsIntoSaltAndHashThatCheck) {
    std::string first = ExtensionMethods::HashPBKDF2("s3cret", 50);
    std::string second = ExtensionMethods::HashPBKDF2("s3cret", 50);
    EXPECT_NE(first, second) << "every hash has a fresh salt";
    // The Base64 alphabet has no '|', so the first one found is the separator between salt and
    // hash.
    auto bar = first.find('|');
    ASSERT_NE(bar, std::string::npos);
    std::string salt = first.substr(0, bar), hash = first.substr(bar + 1);
    EXPECT_EQ(salt.size(), 44u) << "32 bytes of salt in Base64";
    EXPECT_EQ(hash.size(), 28u) << "20 bytes of hash in Base64";
    EXPECT_TRUE(ExtensionMethods::HashPBKDF2Check("s3cret", salt, hash, 50));
    // The round count is not part of the stored text, so a caller has to supply the same number
    // for the check to succeed.
    EXPECT_FALSE(ExtensionMethods::HashPBKDF2Check("s3cret", salt, hash, 51));
    EXPECT_FALSE(ExtensionMethods::HashPBKDF2Check("S3cret", salt, hash, 50));
}
