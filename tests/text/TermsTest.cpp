#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "engine/platform/Localization.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/scene/Engine.h"
#include "game/progression/Trackables.h"
#include "game/ui/TermKeys.h"
#include "game/ui/Terms.h"
#include "tests/support/TestLanguages.h"
#include "tests/support/TextCheck.h"

using Halvo::TermKeys;

namespace {

const std::filesystem::path kSource(HALVO_SOURCE_DIR);

engine::Localization shippedTables() {
    return TestLanguages::load();
}

// The placeholders of a text ("{0}", "{cost}"), as a set; a plural choice
// ("{0, plural, ...}") counts as its argument "{0}".
std::set<std::string> placeholders(const std::string& text) {
    static const std::regex placeholder(R"(\{([A-Za-z0-9_]+)\s*[},])");
    std::set<std::string> out;
    for (std::sregex_iterator it(text.begin(), text.end(), placeholder), end; it != end; ++it)
        out.insert("{" + (*it)[1].str() + "}");
    return out;
}

// Every string literal of the game's and the program's sources, with where it was found.
std::vector<std::pair<std::string, std::string>> sourceLiterals() {
    // Group 1 is the text between the quotes. A backslash is taken together with the character
    // after it, so an escaped quote does not end the literal, and escapes stay undecoded. The raw
    // string needs its "re" delimiter because the pattern itself contains a parenthesis followed
    // by a quote.
    static const std::regex literal(R"re("((?:[^"\\\n]|\\.)*)")re");
    std::vector<std::pair<std::string, std::string>> out;
    for (const char* folder : {"game", "app"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(kSource / folder)) {
            auto ext = entry.path().extension();
            if (ext != ".cpp" && ext != ".h")
                continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            std::string s = text.str();
            for (std::sregex_iterator it(s.begin(), s.end(), literal), end; it != end; ++it)
                out.emplace_back((*it)[1].str(), entry.path().filename().string());
        }
    }
    return out;
}

}  // namespace

TEST(TermTables, HoldEveryKeyTheGameUsesInEveryLanguage) {
    engine::Localization loc = shippedTables();
    ASSERT_EQ(loc.codes(), (std::vector<std::string>{"en", "fr"}));
    // Keeps the loop below from passing merely because the list is empty or nearly so.
    ASSERT_GE(TermKeys::All().size(), 100u);
    for (const auto& code : loc.codes()) {
        for (auto key : TermKeys::All())
            EXPECT_TRUE(loc.hasIn(code, key)) << code << " lacks " << key;
    }
}

TEST(TermTables, HoldNoKeyOutsideTheList) {
    engine::Localization loc = shippedTables();
    for (const auto& code : loc.codes()) {
        for (const auto& key : loc.keysOf(code))
            EXPECT_TRUE(TermKeys::Contains(key)) << code << " has the unused key " << key;
    }
}

TEST(TermTables, KeyListHasNoDuplicates) {
    std::set<std::string_view> distinct(TermKeys::All().begin(), TermKeys::All().end());
    EXPECT_EQ(distinct.size(), TermKeys::All().size());
}

// A translation must leave room for the same arguments, or a formatted text loses a value.
TEST(TermTables, TranslationsKeepThePlaceholders) {
    engine::Localization loc = shippedTables();
    for (auto key : TermKeys::All()) {
        loc.setLanguage("en");
        // Compared as sets, so a translation may reorder or repeat its placeholders but may not
        // drop or add one.
        auto english = placeholders(loc.text(key));
        loc.setLanguage("fr");
        EXPECT_EQ(placeholders(loc.text(key)), english) << key;
    }
}

// French puts a narrow no-break space before ? ! ; and a no-break space before : and inside
// « », and writes × for a multiplier; the line breaker never breaks at either space.
TEST(TermTables, FrenchTextsFollowFrenchTypography) {
    engine::Localization loc = shippedTables();
    ASSERT_TRUE(loc.setLanguage("fr"));
    const std::string narrow = "\u202f", noBreak = "\u00a0";
    for (const std::string& key : loc.keysOf("fr")) {
        const std::string text = loc.text(key);
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            const std::string before = text.substr(0, i);
            auto endsWith = [&](const std::string& s) {
                return before.size() >= s.size() &&
                       before.compare(before.size() - s.size(), s.size(), s) == 0;
            };
            if (c == '?' || c == '!' || c == ';') {
                EXPECT_TRUE(endsWith(narrow)) << key << ": \"" << c << "\" in " << text;
            }
            if (c == '%' && i > 0 && text[i - 1] == ' ') {
                ADD_FAILURE() << key << ": a breaking space before \"%\" in " << text;
            }
            if (c == ':') {
                EXPECT_TRUE(endsWith(noBreak)) << key << ": \":\" in " << text;
            }
        }
        for (std::size_t at = text.find("«"); at != std::string::npos; at = text.find("«", at + 1))
            EXPECT_EQ(text.compare(at + 2, noBreak.size(), noBreak), 0) << key << ": " << text;
        for (std::size_t at = text.find("»"); at != std::string::npos; at = text.find("»", at + 1))
            EXPECT_TRUE(at >= 2 && text.compare(at - 2, 2, noBreak) == 0) << key << ": " << text;
        EXPECT_FALSE(std::regex_search(text, std::regex("\\bx[0-9]"))) << key << ": " << text;
    }
}

TEST(TermTables, FrenchIsTranslatedNotCopied) {
    engine::Localization loc = shippedTables();
    std::size_t same = 0;
    for (auto key : TermKeys::All()) {
        loc.setLanguage("en");
        std::string english = loc.text(key);
        loc.setLanguage("fr");
        same += loc.text(key) == english ? 1 : 0;
    }
    // A few words are the same in both ("Score", "Expert").
    EXPECT_LT(same * 10, TermKeys::All().size());
}

// A key written in the code but missing from the list (and so perhaps from the tables)
// fails here. Literals that end in "/" start a key the code completes; some listed key must
// start with them.
TEST(TermTables, EveryKeyLiteralInTheCodeIsListed) {
    const auto known = text_check::termCategories();
    int seen = 0;
    for (const auto& [text, file] : sourceLiterals()) {
        std::size_t slash = text.find('/');
        if (slash == std::string::npos || !known.count(text.substr(0, slash)))
            continue;
        ++seen;
        if (slash + 1 == text.size()) {
            bool started = false;
            for (auto key : TermKeys::All())
                started = started || key.rfind(text, 0) == 0;
            EXPECT_TRUE(started) << file << ": no listed key starts with \"" << text << "\"";
        } else {
            EXPECT_TRUE(TermKeys::Contains(text)) << file << ": \"" << text << "\" is not listed";
        }
    }
    EXPECT_GT(seen, 0);
}

// The statistics catalogue builds its keys at run time; each one it asks for is listed.
TEST(TermTables, StatisticsAskOnlyForListedKeys) {
    std::vector<std::string> asked;
    {
        Halvo::Trackables stats;
        stats.InitTrackables([&](const std::string& key) {
            asked.push_back(key);
            return key;
        });
    }
    EXPECT_EQ(asked.size(), 25u);
    for (const auto& key : asked)
        EXPECT_TRUE(TermKeys::Contains(key)) << key;
}

TEST(Terms, ReadThroughTheRegisteredLocalisation) {
    EXPECT_EQ(Halvo::Terms::Text("Common/Stage"), "Common/Stage");
    engine::Engine e;
    EXPECT_EQ(Halvo::Terms::Text("Common/Stage"), "Common/Stage");
    engine::Localization loc = shippedTables();
    loc.setLanguage("fr");
    e.setService<engine::Localization>(&loc);
    EXPECT_EQ(Halvo::Terms::Text("Common/Stage"), "Étape");
    EXPECT_EQ(Halvo::Terms::Lookup()("stats/Stat_LivesLost"), "Vies perdues");
    EXPECT_EQ(Halvo::Terms::Format("achievements/Match_X_Elements_in_Y_seconds", {"20", "10"}),
              "Associer 20 éléments en 10 secondes");
    EXPECT_EQ(Halvo::Terms::FormatNamed("general_ui/PayToPlayMode",
                                        {{"cost", "1 étoile"}, {"modename", "Tempête"}}),
              "Jouer à «\u00a0Tempête\u00a0» pour 1 étoile\u202f?");
    e.setService<engine::Localization>(nullptr);
    EXPECT_EQ(Halvo::Terms::Text("Common/Stage"), "Common/Stage");
}

TEST(Terms, LanguageChoiceGoesToTheDevicePreferences) {
    // Before an engine exists there are no languages to list and a choice is refused.
    EXPECT_TRUE(Halvo::Terms::Languages().empty());
    EXPECT_FALSE(Halvo::Terms::ChooseLanguage("fr"));
    engine::Engine e;
    engine::MemoryPreferences prefs;
    e.setService<engine::Preferences>(&prefs);
    engine::Localization loc = shippedTables();
    e.setService<engine::Localization>(&loc);
    EXPECT_EQ(Halvo::Terms::Languages(), (std::vector<std::string>{"English", "Français"}));
    // The choice is made by the displayed name, while the preference stores the code "fr".
    EXPECT_TRUE(Halvo::Terms::ChooseLanguage("Français"));
    // A name that is not offered is refused, and the checks below show that French stays both
    // stored and in use.
    EXPECT_FALSE(Halvo::Terms::ChooseLanguage("Deutsch"));
    EXPECT_EQ(prefs.getString(engine::Localization::kPreferenceKey), "fr");
    EXPECT_EQ(Halvo::Terms::Text("keyword/Star_Many"), "étoiles");
}
