#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/platform/LocaleFormat.h"
#include "engine/platform/Preferences.h"

namespace engine {

/// A language table that cannot be used; what() is "<file>: <problem>".
class LocalizationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Texts by term key ("category/name") in several languages, one table per language, and the
/// current language. A table file is a JSON object {"language": "Français", "code": "fr",
/// "terms": {"Common/Score": "Score", ...}}. Main thread only.
class Localization {
public:
    /// The preferences key that keeps the player's choice of language.
    static constexpr const char* kPreferenceKey = "language";

    /// Reads every "*.json" file of `folder`, in the order of their file names. Throws
    /// LocalizationError naming the file for a table that cannot be read or is malformed, a
    /// language code given twice, or a folder without any table.
    static Localization loadFolder(const std::filesystem::path& folder);

    /// Adds the table in `json`; `source` names it in errors. The first table added becomes
    /// the current language. Throws LocalizationError on a malformed table.
    void addTable(std::string_view json, const std::string& source);

    /// The names of the languages ("English", "Français"), in the order they were added.
    std::vector<std::string> languages() const;
    /// The name of the current language (empty before any table).
    std::string currentLanguage() const;
    /// The code of the current language ("en", "fr"; empty before any table).
    std::string currentCode() const;

    /// Fired with the new language's code whenever the current language changes, so that
    /// texts on screen can follow.
    Event<const std::string&> languageChanged;

    /// Makes the language of that name or code current. False (and nothing changes) when no
    /// table has it.
    bool setLanguage(std::string_view nameOrCode);

    /// The player picks a language: it becomes current and is kept in `preferences` (which
    /// are flushed). False when the language is unknown.
    bool chooseLanguage(std::string_view nameOrCode, Preferences& preferences);

    /// At start: the player's earlier choice from `preferences` when it names a known
    /// language, else the system's language from the locale variables (LC_ALL, then
    /// LC_MESSAGES, then LANG; null or empty ones are skipped), else the first table.
    void chooseStartLanguage(const Preferences& preferences, const char* lcAll,
                             const char* lcMessages, const char* lang);
    /// chooseStartLanguage() with the process environment.
    void chooseStartLanguageFromEnvironment(const Preferences& preferences);

    /// The language code in a locale value: "fr_FR.UTF-8" gives "fr"; "C", "POSIX" and
    /// malformed values give "".
    static std::string languageOfLocale(std::string_view locale);

    /// The text of `key` in the current language. A key the table lacks gives the key
    /// itself, and a warning is logged the first time that key is asked for.
    std::string text(std::string_view key) const;
    /// The keys asked for with text() that the current language lacked at that moment, since
    /// the start (each once).
    std::set<std::string, std::less<>> missingKeys() const { return warned_; }
    /// Whether the current language has `key`.
    bool has(std::string_view key) const;
    /// Whether the language with `code` has `key`.
    bool hasIn(std::string_view code, std::string_view key) const;
    /// Every term key of the language with `code` (empty for an unknown code).
    std::vector<std::string> keysOf(std::string_view code) const;
    /// The codes of the languages, in the order of languages().
    std::vector<std::string> codes() const;

    /// Replaces {0}, {1}, ... in `text` by the arguments at those positions. "{{" and "}}"
    /// give single braces; a placeholder without an argument stays as it is.
    static std::string formatPositional(std::string_view text,
                                        const std::vector<std::string>& arguments);
    /// Replaces {name} in `text` by the argument of that name; like formatPositional
    /// otherwise.
    static std::string formatNamed(
        std::string_view text, const std::map<std::string, std::string, std::less<>>& arguments);

    /// The current language's rules for plurals, numbers, percentages and durations (the root
    /// rules before any table).
    const LocaleFormat& rules() const;
    /// `text` with its placeholders filled by the current language's rules: {0}, {1}, ... by
    /// position; a text holding a plural or select choice ("{0, plural, one {# star} other
    /// {# stars}}") goes through the message pattern, the others through formatPositional.
    std::string fill(std::string_view text, const std::vector<std::string>& arguments) const;
    /// fill() with arguments by name ({count}, {modename}).
    std::string fillNamed(std::string_view text, const LocaleFormat::Arguments& arguments) const;
    /// Whether `text` holds an argument with a format ("{n, plural, ...}"), which only the
    /// message pattern reads.
    static bool isMessagePattern(std::string_view text);

private:
    struct Table {
        std::string name;
        std::string code;
        std::map<std::string, std::string, std::less<>> terms;
        mutable std::shared_ptr<const LocaleFormat> rules;  // made when first asked for
    };
    const Table* find(std::string_view nameOrCode) const;

    std::vector<Table> tables_;
    std::size_t current_ = 0;
    mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
