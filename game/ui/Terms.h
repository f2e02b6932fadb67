#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/platform/Localization.h"
#include "game/common/TermLookup.h"

namespace Halvo {

/// The game's way to its localised texts by term key: the localisation registered in the
/// running engine (Engine::setService<engine::Localization>; the application registers the
/// language tables at start-up). Without one every text is its key.
class Terms {
public:
    /// The registered localisation, or null.
    static engine::Localization* Installed();
    /// The text of `key` in the current language (the key itself when missing).
    static std::string Text(const std::string& key);
    /// The text of `key` with {0}, {1}, ... replaced by `arguments`; a plural choice in the
    /// text ("{0, plural, one {# star} other {# stars}}") follows the language's rules.
    static std::string Format(const std::string& key, const std::vector<std::string>& arguments);
    /// The text of `key` with {name} replaced by the argument of that name.
    static std::string FormatNamed(
        const std::string& key, const std::map<std::string, std::string, std::less<>>& arguments);

    /// `value` with the current language's digit grouping and decimal separator ("1,000",
    /// "1 000"; "2.5", "2,5"), with exactly `fractionDigits` decimals.
    static std::string Number(double value, int fractionDigits = 0);
    /// A percentage (75 gives "75%" in English, "75 %" in French).
    static std::string Percent(double percent);
    /// Whole seconds as hours, minutes and seconds in the current language ("1h 2m 3s").
    static std::string Duration(long long seconds);
    /// A moment (milliseconds since 1970) as the current language writes a date and time, in
    /// the device's time zone ("Jan 2, 2027, 6:05 PM", "2 janv. 2027, 18:05").
    static std::string DateTime(long long msSinceEpoch);

    /// The names of the languages, in the localisation's order (empty without one).
    static std::vector<std::string> Languages();
    /// The codes of the languages ("en", "fr"), in the order of Languages().
    static std::vector<std::string> LanguageCodes();
    /// Fired with the new language's code whenever the player picks a language. It lives as
    /// long as the program, so screens may subscribe to it whatever localisation is
    /// registered, and before one is.
    static engine::Event<const std::string&>& LanguageChanged();
    /// The player picks a language: it becomes current and is kept in the device
    /// preferences of the local save backend. False for an unknown language or without an
    /// registered localisation.
    static bool ChooseLanguage(const std::string& nameOrCode);

    /// A TermLookup reading through Text, for the catalogues.
    static TermLookup Lookup();
};

}  // namespace Halvo
