#include <gtest/gtest.h>

#include <string>

#include "engine/platform/LocaleFormat.h"
#include "engine/platform/Localization.h"

namespace {

// The separators ICU writes: a narrow no-break space groups French digits, a no-break space
// stands before the French percent sign.
const std::string kNarrow = "\u202f";
const std::string kNoBreak = "\u00a0";

struct NumberCase {
    const char* code;
    double value;
    int digits;
    std::string text;
};

TEST(LocaleFormat, NumbersFollowTheLanguagesSeparators) {
    const NumberCase cases[] = {
        {"en", 1000, 0, "1,000"}, {"fr", 1000, 0, "1" + kNarrow + "000"}, {"en", 30.04, 1, "30.0"},
        {"fr", 2.5, 1, "2,5"},    {"en", 1234567.25, 2, "1,234,567.25"},
    };
    for (const NumberCase& c : cases)
        EXPECT_EQ(engine::makeLocaleFormat(c.code)->number(c.value, c.digits), c.text)
            << c.code << " " << c.value;
}

TEST(LocaleFormat, PercentagesAndDurations) {
    auto en = engine::makeLocaleFormat("en");
    auto fr = engine::makeLocaleFormat("fr");
    EXPECT_EQ(en->percent(75), "75%");
    EXPECT_EQ(fr->percent(75), "75" + kNoBreak + "%");
    EXPECT_EQ(en->duration(3723), "1h 2m 3s");
    EXPECT_EQ(fr->duration(3723), "1h 2min 3s");
    EXPECT_EQ(en->duration(3605), "1h 5s");
    EXPECT_EQ(en->duration(0), "0s");
}

// Noon UTC on 15 January 2027: the same day in every time zone a test machine may have.
TEST(LocaleFormat, DatesAreWrittenInEachLanguagesStyle) {
    const long long noon = 1800014400000;
    const std::string en = engine::makeLocaleFormat("en")->dateTime(noon);
    const std::string fr = engine::makeLocaleFormat("fr")->dateTime(noon);
    EXPECT_NE(en.find("Jan 15, 2027"), std::string::npos) << en;
    EXPECT_NE(fr.find("15 janv. 2027"), std::string::npos) << fr;
    EXPECT_TRUE(en.find("AM") != std::string::npos || en.find("PM") != std::string::npos) << en;
    EXPECT_EQ(fr.find("PM"), std::string::npos) << "French writes the time on 24 hours: " << fr;
}

TEST(LocaleFormat, PluralCategoriesDifferBetweenEnglishAndFrench) {
    auto en = engine::makeLocaleFormat("en");
    auto fr = engine::makeLocaleFormat("fr");
    EXPECT_EQ(en->pluralCategory(0), "other");
    EXPECT_EQ(en->pluralCategory(1), "one");
    EXPECT_EQ(fr->pluralCategory(0), "one");
    EXPECT_EQ(fr->pluralCategory(1), "one");
    EXPECT_EQ(fr->pluralCategory(2), "other");
}

TEST(LocaleFormat, MessagePatternsChooseThePluralAndKeepApostrophes) {
    const std::string stars = "{n, plural, one {# étoile} other {# étoiles}} pour l'{what}";
    auto fr = engine::makeLocaleFormat("fr");
    EXPECT_EQ(fr->message(stars, {{"n", "0"}, {"what", "étape"}}), "0 étoile pour l'étape");
    EXPECT_EQ(fr->message(stars, {{"n", "1500"}, {"what", "étape"}}),
              "1" + kNarrow + "500 étoiles pour l'étape");
    auto en = engine::makeLocaleFormat("en");
    EXPECT_EQ(en->message("{n, plural, =0 {none} one {# star} other {# stars}}", {{"n", "0"}}),
              "none");
    EXPECT_EQ(en->message("{n, plural, one {# star} other {# stars}", {{"n", "1"}}),
              "{n, plural, one {# star} other {# stars}")
        << "a broken pattern comes back as it is";
}

TEST(LocaleFormat, TheLocalizationFillsPatternsByItsCurrentLanguage) {
    engine::Localization loc;
    loc.addTable(R"({"language": "English", "code": "en", "terms": {}})", "en");
    loc.addTable(R"({"language": "Français", "code": "fr", "terms": {}})", "fr");
    const std::string pattern = "{0, plural, one {# star} other {# stars}} for {1}";
    EXPECT_EQ(loc.fill(pattern, {"0", "x"}), "0 stars for x");
    ASSERT_TRUE(loc.setLanguage("fr"));
    EXPECT_EQ(loc.fill(pattern, {"0", "x"}), "0 star for x");
    EXPECT_EQ(loc.fill("{0} and {{1}}", {"a"}), "a and {1}") << "plain texts keep their rules";
    EXPECT_TRUE(engine::Localization::isMessagePattern("{count, plural, other {#}}"));
    EXPECT_FALSE(engine::Localization::isMessagePattern("{0}, {1}"));
}

}  // namespace
