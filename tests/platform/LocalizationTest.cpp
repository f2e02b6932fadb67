/*
 * Checks the text tables of the game: loading them from JSON, choosing a language, looking up keys
 * and filling placeholders. Most tests start from the same two tables, English first and French
 * second, and this order matters because the first table is current at the start and is the
 * fallback when no language fits. The start language is worked out from stored preferences and
 * locale values passed in as arguments, so the real environment has no influence. Formatting uses
 * static calls and needs no table.
 */
#include "engine/platform/Localization.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/MemoryPreferences.h"
#include "tests/platform/LogCapture.h"
#include "tests/platform/TempFolder.h"

using engine::Localization;
using engine::LocalizationError;

namespace {

// Has one key more than the French table. The missing-key test relies on that gap, so adding the
// key to the French table would break it.
const char* kEnglish = R"({"language": "English", "code": "en",
  "terms": {"Common/Stage": "Stage", "general_ui/PayToPlayMode": "Play {modename} for {cost}?"}})";
const char* kFrench = R"({"language": "Français", "code": "fr",
  "terms": {"Common/Stage": "Étape"}})";

Localization twoLanguages() {
    Localization loc;
    loc.addTable(kEnglish, "en.json");
    loc.addTable(kFrench, "fr.json");
    return loc;
}

// The three locale fields go straight into chooseStartLanguage, where nullptr means the variable
// is unset. The expected field is a language code, not a name.
struct StartCase {
    const char* stored;  // the player's earlier choice, nullptr for none
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* expected;
};

class StartLanguage : public ::testing::TestWithParam<StartCase> {};

// Shared by three suites. For the two formatting suites the second field is the whole result; for
// BadTable it is only a fragment that the error message has to contain.
struct FormatCase {
    const char* text;
    const char* expected;
};

// Separate empty classes are needed because a value list is bound to a suite by its class, and
// each suite has its own list and its own test body.
class Positional : public ::testing::TestWithParam<FormatCase> {};
class Named : public ::testing::TestWithParam<FormatCase> {};

class BadTable : public ::testing::TestWithParam<FormatCase> {};

}  // namespace

TEST(Localization, ListsLanguagesAndSwitchesByNameOrCode) {
    Localization loc = twoLanguages();
    EXPECT_EQ(loc.languages(), (std::vector<std::string>{"English", "Français"}));
    EXPECT_EQ(loc.codes(), (std::vector<std::string>{"en", "fr"}));
    EXPECT_EQ(loc.currentLanguage(), "English");
    EXPECT_EQ(loc.text("Common/Stage"), "Stage");
    EXPECT_TRUE(loc.setLanguage("Français"));
    EXPECT_EQ(loc.text("Common/Stage"), "Étape");
    EXPECT_TRUE(loc.setLanguage("en"));
    EXPECT_EQ(loc.currentCode(), "en");
    // An unknown language returns false and leaves the current one in place, as the next line
    // confirms.
    EXPECT_FALSE(loc.setLanguage("Deutsch"));
    EXPECT_EQ(loc.currentCode(), "en");
}

// The French table lacks the key and the English one has it, yet the lookup does not borrow the
// English text. Three lookups over two different keys give two warnings, so the warning is limited
// per key and not per call. has() looks at the current language only, hasIn() at the one named.
TEST(Localization, MissingKeyShowsTheKeyAndWarnsOnce) {
    Localization loc = twoLanguages();
    loc.setLanguage("fr");
    LogCapture log;
    EXPECT_EQ(loc.text("general_ui/PayToPlayMode"), "general_ui/PayToPlayMode");
    EXPECT_EQ(loc.text("general_ui/PayToPlayMode"), "general_ui/PayToPlayMode");
    EXPECT_EQ(loc.text("Common/Other"), "Common/Other");
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 2);
    EXPECT_TRUE(log.anyContains("general_ui/PayToPlayMode"));
    EXPECT_FALSE(loc.has("general_ui/PayToPlayMode"));
    EXPECT_TRUE(loc.hasIn("en", "general_ui/PayToPlayMode"));
}

// With no table loaded the current language is an empty string, and lookups still return the key
// rather than failing.
TEST(Localization, NoTableAtAllStillAnswersWithKeys) {
    Localization loc;
    EXPECT_EQ(loc.text("Common/Stage"), "Common/Stage");
    EXPECT_EQ(loc.currentLanguage(), "");
    EXPECT_TRUE(loc.languages().empty());
}

TEST_P(StartLanguage, ComesFromThePlayerThenTheSystem) {
    const auto& c = GetParam();
    engine::MemoryPreferences prefs;
    if (c.stored)
        prefs.setString(Localization::kPreferenceKey, c.stored);
    Localization loc = twoLanguages();
    loc.setLanguage("fr");  // whatever was current before must not matter
    loc.chooseStartLanguage(prefs, c.lcAll, c.lcMessages, c.lang);
    EXPECT_EQ(loc.currentCode(), c.expected);
}

// The stored choice comes first, then LC_ALL, LC_MESSAGES and LANG. An empty variable is passed
// over, as in the case where LANG decides after two empty values. "C" is different: it is a set
// value, so it ends the search and gives "en" even though LANG says fr_FR. A language without a
// table, such as "de", also ends at the first table.
INSTANTIATE_TEST_SUITE_P(
    Sources, StartLanguage,
    ::testing::Values(StartCase{nullptr, nullptr, nullptr, "fr_FR.UTF-8", "fr"},
                      StartCase{nullptr, nullptr, "fr_CA", "en_GB.UTF-8", "fr"},
                      StartCase{nullptr, "en_US.UTF-8", "fr_FR", "fr_FR", "en"},
                      StartCase{nullptr, "", "", "fr_BE.UTF-8@euro", "fr"},
                      StartCase{nullptr, nullptr, nullptr, "de_DE.UTF-8", "en"},
                      StartCase{nullptr, "C", nullptr, "fr_FR", "en"},
                      StartCase{nullptr, nullptr, nullptr, nullptr, "en"},
                      StartCase{"fr", "en_US", nullptr, nullptr, "fr"},
                      StartCase{"en", nullptr, nullptr, "fr_FR", "en"},
                      // A stored choice the tables no longer know falls back to the system.
                      StartCase{"xx", nullptr, nullptr, "fr_FR", "fr"}));

// The language is the part before '_', '.' or '@', and it is accepted with two or three letters.
// "f", "C", "POSIX" and "french" have the wrong length. A hyphen is no separator, so "fr-FR" is
// not cut at "fr" and gives nothing.
TEST(Localization, LocaleValuesGiveTheirLanguage) {
    EXPECT_EQ(Localization::languageOfLocale("fr_FR.UTF-8"), "fr");
    EXPECT_EQ(Localization::languageOfLocale("fr"), "fr");
    EXPECT_EQ(Localization::languageOfLocale("ast_ES"), "ast");
    EXPECT_EQ(Localization::languageOfLocale("de@euro"), "de");
    EXPECT_EQ(Localization::languageOfLocale("C"), "");
    EXPECT_EQ(Localization::languageOfLocale("POSIX"), "");
    EXPECT_EQ(Localization::languageOfLocale("C.UTF-8"), "");
    EXPECT_EQ(Localization::languageOfLocale("f"), "");
    EXPECT_EQ(Localization::languageOfLocale("french"), "");
    EXPECT_EQ(Localization::languageOfLocale("fr-FR"), "");
}

// The choice is given by name but stored as the code, and it is flushed at once so that it does
// not wait for a later save. A refused choice changes neither the stored code nor the current
// language.
TEST(Localization, ThePlayersChoiceIsKept) {
    engine::MemoryPreferences prefs;
    Localization loc = twoLanguages();
    EXPECT_TRUE(loc.chooseLanguage("Français", prefs));
    EXPECT_EQ(prefs.getString(Localization::kPreferenceKey), "fr");
    EXPECT_EQ(prefs.flushCount(), 1);
    EXPECT_FALSE(loc.chooseLanguage("Klingon", prefs));
    EXPECT_EQ(prefs.getString(Localization::kPreferenceKey), "fr");
    EXPECT_EQ(loc.currentCode(), "fr");
}

TEST_P(Positional, ReplacesNumberedPlaceholders) {
    EXPECT_EQ(Localization::formatPositional(GetParam().text, {"A", "B", "C"}),
              GetParam().expected);
}

// Three arguments are passed, so index 3 is out of range and its placeholder stays as written.
// Doubled braces stand for literal ones: "{{0}}" becomes "{0}" and not "A". The twenty-digit index
// does not fit in 64 bits, so it must neither throw nor wrap round to a valid index. An opening
// brace without a partner is ordinary text.
INSTANTIATE_TEST_SUITE_P(
    Texts, Positional,
    ::testing::Values(FormatCase{"{0} and {1}", "A and B"}, FormatCase{"{1}{0}{1}", "BAB"},
                      FormatCase{"{3} stays", "{3} stays"}, FormatCase{"{x} stays", "{x} stays"},
                      FormatCase{"{{0}} is literal", "{0} is literal"},
                      FormatCase{"open { and {0", "open { and {0"},
                      FormatCase{"{99999999999999999999}", "{99999999999999999999}"},
                      FormatCase{"<b>{2}</b>", "<b>C</b>"}, FormatCase{"", ""}));

TEST_P(Named, ReplacesNamedPlaceholders) {
    EXPECT_EQ(Localization::formatNamed(GetParam().text,
                                        {{"cost", "3 stars"}, {"modename", "Storm"}, {"X", "8"}}),
              GetParam().expected);
}

// Names are matched exactly, so "{Cost}" does not find "cost". "{0}" is treated as a name like the
// others, and as the map has no such entry it stays.
INSTANTIATE_TEST_SUITE_P(
    Texts, Named,
    ::testing::Values(FormatCase{"Play {modename} for {cost}?", "Play Storm for 3 stars?"},
                      FormatCase{"{X}{X}", "88"},
                      FormatCase{"{Cost} is case-sensitive", "{Cost} is case-sensitive"},
                      FormatCase{"{0}", "{0}"},
                      // A value that looks like a placeholder is not
                      // expanded again.
                      FormatCase{"{cost}{modename}", "3 starsStorm"}));

// Replacement is a single pass over the original text. Filling "{0}" with "{1}" must not then pick
// up the second argument; otherwise a value containing braces could change the sentence around it.
TEST(Localization, ArgumentsAreNotFormattedAgain) {
    EXPECT_EQ(Localization::formatPositional("{0}", {"{1}", "no"}), "{1}");
    EXPECT_EQ(Localization::formatNamed("{a}", {{"a", "{b}"}, {"b", "no"}}), "{b}");
}

TEST_P(BadTable, IsRefusedNamingTheSource) {
    Localization loc;
    try {
        loc.addTable(GetParam().text, "xx.json");
        FAIL() << "expected an error";
    } catch (const LocalizationError& e) {
        std::string message = e.what();
        EXPECT_EQ(message.rfind("xx.json: ", 0), 0u) << message;
        EXPECT_NE(message.find(GetParam().expected), std::string::npos) << message;
    }
    // A refused table leaves no trace: the language list is still empty after the error, even
    // where the name and code were readable.
    EXPECT_TRUE(loc.languages().empty());
}

// Each table has one defect, and the fragment names the field at fault. An empty code is treated
// like an absent one, and a term has to be a string, so the number under "a/b" is refused by its
// key. The last table is well-formed JSON apart from a broken UTF-8 byte pair in the name, which
// makes the whole text unacceptable.
INSTANTIATE_TEST_SUITE_P(
    Tables, BadTable,
    ::testing::Values(FormatCase{"{", "not a JSON object"}, FormatCase{"[]", "not a JSON object"},
                      FormatCase{R"({"code": "xx", "terms": {}})", "\"language\""},
                      FormatCase{R"({"language": "X", "code": "", "terms": {}})", "\"code\""},
                      FormatCase{R"({"language": "X", "code": "xx"})", "\"terms\""},
                      FormatCase{R"({"language": "X", "code": "xx", "terms": {"a/b": 1}})",
                                 "\"a/b\""},
                      FormatCase{"{\"language\": \"\xC3\x28\", \"code\": \"xx\", \"terms\": {}}",
                                 "not a JSON object"}));

// The code alone decides what counts as the same language: "Other" is a new name, but "fr" is
// taken. The existing two tables stay as they were.
TEST(Localization, SameLanguageTwiceIsRefused) {
    Localization loc = twoLanguages();
    EXPECT_THROW(loc.addTable(R"({"language": "Other", "code": "fr", "terms": {}})", "again.json"),
                 LocalizationError);
    EXPECT_EQ(loc.languages().size(), 2u);
}

TEST(Localization, FolderTablesLoadInFileNameOrder) {
    TempFolder dir;
    // The files are created in the reverse of their name order, so the result cannot come from
    // creation order. Sorting matters because the first table becomes the default language.
    std::ofstream(dir / "b-fr.json") << kFrench;
    std::ofstream(dir / "a-en.json") << kEnglish;
    std::ofstream(dir / "notes.txt") << "not a table";
    Localization loc = Localization::loadFolder(dir.path());
    EXPECT_EQ(loc.codes(), (std::vector<std::string>{"en", "fr"}));
    TempFolder empty;
    // A folder without tables and a folder that does not exist are both errors, so the caller
    // never gets an empty Localization from here.
    EXPECT_THROW(Localization::loadFolder(empty.path()), LocalizationError);
    EXPECT_THROW(Localization::loadFolder(empty / "absent"), LocalizationError);
}

// Listeners get the language code, even when the switch was asked for by name. Of the four
// requests two change something: to "fr", and back to "en" when the start language is chosen. That
// shows chooseStartLanguage notifies in the same way as setLanguage.
TEST(Localization, TellsWhenTheLanguageChanges) {
    Localization loc = twoLanguages();
    std::vector<std::string> heard;
    loc.languageChanged.add([&](const std::string& code) { heard.push_back(code); });
    loc.setLanguage("fr");
    loc.setLanguage("Français");  // already current: no news
    loc.setLanguage("de");        // unknown: no change
    engine::MemoryPreferences prefs;
    loc.chooseStartLanguage(prefs, nullptr, nullptr, "en_US");
    EXPECT_EQ(heard, (std::vector<std::string>{"fr", "en"}));
}
