#include "engine/platform/Localization.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/FileReader.h"

namespace engine {
namespace {

using Lookup = std::function<std::optional<std::string>(std::string_view)>;

// Copies `text`, replacing each {name} that `lookup` knows.
std::string substitute(std::string_view text, const Lookup& lookup) {
    // Doubled braces give one literal brace, and a placeholder that lookup does not know is copied
    // unchanged. With 0 standing for A, "{{{0}}}" becomes "{A}".
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if ((c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c == '{') {
            // Stopping at either brace means a stray "{" does not swallow a later placeholder: in
            // "{a{0}" the first brace and the "a" are copied and {0} is still replaced.
            std::size_t end = text.find_first_of("{}", i + 1);
            if (end != std::string_view::npos && text[end] == '}') {
                if (auto value = lookup(text.substr(i + 1, end - i - 1))) {
                    out += *value;
                    // The loop's increment then steps past the closing brace. The inserted value
                    // is not scanned again, so braces inside it stay as they are.
                    i = end;
                    continue;
                }
            }
        }
        out += c;
    }
    return out;
}

std::optional<std::size_t> indexOf(std::string_view name) {
    // Four digits at most keep the value at 9999 or below, so the sum cannot overflow. Leading
    // zeros are accepted: "007" gives 7.
    if (name.empty() || name.size() > 4)
        return std::nullopt;
    std::size_t n = 0;
    for (char c : name) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n = n * 10 + static_cast<std::size_t>(c - '0');
    }
    return n;
}

std::string requireText(const nlohmann::json& doc, const char* field, const std::string& source) {
    auto it = doc.find(field);
    if (it == doc.end() || !it->is_string() || it->get<std::string>().empty())
        throw LocalizationError(source + ": \"" + field + "\" must be a text that is not empty");
    return it->get<std::string>();
}

}  // namespace

Localization Localization::loadFolder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().extension() == ".json")
            files.push_back(entry.path());
    }
    // When the folder cannot be opened, the iterator starts at its end and the loop does nothing,
    // so the error is told apart here from a folder without tables.
    if (ec)
        throw LocalizationError(folder.string() + ": cannot be read (" + ec.message() + ")");
    if (files.empty())
        throw LocalizationError(folder.string() + ": holds no language table");
    // Directory order is unspecified. Sorting fixes which table comes first, and that one is the
    // fallback language.
    std::sort(files.begin(), files.end());
    Localization loc;
    for (const auto& file : files) {
        auto read = FileReader::read(file, FileReader::kTableLimit);
        if (!read.text)
            throw LocalizationError(file.string() + ": cannot be read: " + read.error);
        loc.addTable(*read.text, file.string());
    }
    return loc;
}

void Localization::addTable(std::string_view json, const std::string& source) {
    // With exceptions turned off, a syntax error gives a discarded value, which the next check
    // reports with the source's name.
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object())
        throw LocalizationError(source + ": not a JSON object");
    Table table;
    table.name = requireText(doc, "language", source);
    table.code = requireText(doc, "code", source);
    // Both are checked against the codes and names already loaded, since find accepts either and a
    // repeat would hide the later table.
    if (find(table.code) || find(table.name))
        throw LocalizationError(source + ": language \"" + table.code + "\" is given twice");
    auto terms = doc.find("terms");
    if (terms == doc.end() || !terms->is_object())
        throw LocalizationError(source + ": \"terms\" must be an object");
    for (const auto& [key, value] : terms->items()) {
        if (!value.is_string())
            throw LocalizationError(source + ": the term \"" + key + "\" must be a text");
        table.terms.emplace(key, value.get<std::string>());
    }
    // Added only after every check has passed, so a bad table leaves the earlier ones unchanged.
    // Pointers from find() do not survive this, as the vector may move its elements.
    tables_.push_back(std::move(table));
}

const Localization::Table* Localization::find(std::string_view nameOrCode) const {
    for (const auto& t : tables_) {
        if (t.code == nameOrCode || t.name == nameOrCode)
            return &t;
    }
    return nullptr;
}

std::vector<std::string> Localization::languages() const {
    std::vector<std::string> out;
    for (const auto& t : tables_)
        out.push_back(t.name);
    return out;
}

std::vector<std::string> Localization::codes() const {
    std::vector<std::string> out;
    for (const auto& t : tables_)
        out.push_back(t.code);
    return out;
}

std::string Localization::currentLanguage() const {
    return tables_.empty() ? std::string() : tables_[current_].name;
}

std::string Localization::currentCode() const {
    return tables_.empty() ? std::string() : tables_[current_].code;
}

bool Localization::setLanguage(std::string_view nameOrCode) {
    const Table* t = find(nameOrCode);
    if (!t)
        return false;
    std::size_t chosen = static_cast<std::size_t>(t - tables_.data());
    // Choosing the current language again succeeds without an event. On a real change the index is
    // set first, so listeners that ask for a text get the new language.
    if (chosen != current_) {
        current_ = chosen;
        languageChanged.invoke(t->code);
    }
    return true;
}

bool Localization::chooseLanguage(std::string_view nameOrCode, Preferences& preferences) {
    if (!setLanguage(nameOrCode))
        return false;
    // The code is saved even when the caller gave the name. A language without a table returns
    // earlier and leaves the preference alone.
    preferences.setString(kPreferenceKey, currentCode());
    preferences.flush();
    return true;
}

// Takes the leading lowercase letters of a locale: "de_DE.UTF-8" gives "de". "C" and "POSIX" give
// nothing, as does "pt-BR", because "-" is not an accepted separator.
std::string Localization::languageOfLocale(std::string_view locale) {
    std::size_t end = 0;
    while (end < locale.size() && locale[end] >= 'a' && locale[end] <= 'z')
        ++end;
    if (end < 2 || end > 3)
        return "";
    if (end < locale.size() && std::string_view("_.@").find(locale[end]) == std::string_view::npos)
        return "";
    return std::string(locale.substr(0, end));
}

void Localization::chooseStartLanguage(const Preferences& preferences, const char* lcAll,
                                       const char* lcMessages, const char* lang) {
    // A saved language that no longer has a table falls through to the environment. Nothing is
    // written to the preferences here, so a guessed language is not taken for the player's choice.
    if (setLanguage(preferences.getString(kPreferenceKey)))
        return;
    // The first variable that is set decides, as for any program's messages.
    for (const char* value : {lcAll, lcMessages, lang}) {
        if (value && *value) {
            // A variable without a matching table leads to the first table, not to the next
            // variable: LC_ALL "fr_FR" with LANG "de_DE" and no French table does not select
            // German.
            if (!setLanguage(languageOfLocale(value)))
                setLanguage(tables_.empty() ? "" : tables_.front().code);
            return;
        }
    }
    if (!tables_.empty())
        setLanguage(tables_.front().code);
}

void Localization::chooseStartLanguageFromEnvironment(const Preferences& preferences) {
    chooseStartLanguage(preferences, std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                        std::getenv("LANG"));
}

std::string Localization::text(std::string_view key) const {
    if (!tables_.empty()) {
        const auto& terms = tables_[current_].terms;
        if (auto it = terms.find(key); it != terms.end())
            return it->second;
    }
    // insert tells whether the key is new, so a missing term is logged once and not at each
    // lookup, even if the language changes in between.
    if (warned_.insert(std::string(key)).second)
        Log::warning("Localization: no text for the term \"{}\" in {}", key, currentCode());
    return std::string(key);
}

bool Localization::has(std::string_view key) const {
    return !tables_.empty() && tables_[current_].terms.count(key) > 0;
}

// An unknown language gives false, just as a missing term does.
bool Localization::hasIn(std::string_view code, std::string_view key) const {
    const Table* t = find(code);
    return t && t->terms.count(key) > 0;
}

std::vector<std::string> Localization::keysOf(std::string_view code) const {
    std::vector<std::string> out;
    if (const Table* t = find(code)) {
        for (const auto& [key, value] : t->terms)
            out.push_back(key);
    }
    return out;
}

std::string Localization::formatPositional(std::string_view text,
                                           const std::vector<std::string>& arguments) {
    return substitute(text, [&](std::string_view name) -> std::optional<std::string> {
        auto index = indexOf(name);
        // An index past the arguments leaves the placeholder visible: "{0} of {2}" with the
        // arguments 3 and 9 gives "3 of {2}".
        if (!index || *index >= arguments.size())
            return std::nullopt;
        return arguments[*index];
    });
}

// Arguments the text does not mention are ignored, and names missing from the map stay in the text
// with their braces.
std::string Localization::formatNamed(
    std::string_view text, const std::map<std::string, std::string, std::less<>>& arguments) {
    return substitute(text, [&](std::string_view name) -> std::optional<std::string> {
        auto it = arguments.find(name);
        if (it == arguments.end())
            return std::nullopt;
        return it->second;
    });
}

const LocaleFormat& Localization::rules() const {
    static const std::shared_ptr<const LocaleFormat> root = makeLocaleFormat("root");
    if (tables_.empty())
        return *root;
    const Table& table = tables_[current_];
    if (!table.rules)
        table.rules = makeLocaleFormat(table.code);
    return *table.rules;
}

bool Localization::isMessagePattern(std::string_view text) {
    // An argument with a comma in its braces: "{count, plural, ...}".
    for (std::size_t open = text.find('{'); open != std::string_view::npos;
         open = text.find('{', open + 1)) {
        const std::size_t close = text.find_first_of("{}", open + 1);
        const std::size_t comma = text.find(',', open + 1);
        if (comma != std::string_view::npos && (close == std::string_view::npos || comma < close))
            return true;
    }
    return false;
}

std::string Localization::fill(std::string_view text,
                               const std::vector<std::string>& arguments) const {
    if (!isMessagePattern(text))
        return formatPositional(text, arguments);
    LocaleFormat::Arguments named;
    for (std::size_t i = 0; i < arguments.size(); ++i)
        named.emplace(std::to_string(i), arguments[i]);
    return rules().message(text, named);
}

std::string Localization::fillNamed(std::string_view text,
                                    const LocaleFormat::Arguments& arguments) const {
    return isMessagePattern(text) ? rules().message(text, arguments) : formatNamed(text, arguments);
}

}  // namespace engine
