#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// A language's rules for what the tables cannot hold: plural categories, numbers with their
/// separators, percentages, durations, and message patterns with plural choices. Localization
/// keeps one per language and its callers never see it.
///
/// The desktop build implements it with ICU (IcuLocaleFormat.cpp, the only file that includes
/// ICU). A front-end without ICU provides `makeLocaleFormat` itself; each operation maps onto
/// one call of the browser's `Intl`:
/// - pluralCategory: `new Intl.PluralRules(code).select(n)`;
/// - number: `new Intl.NumberFormat(code, {minimumFractionDigits: d, maximumFractionDigits:
///   d}).format(v)`;
/// - percent: `new Intl.NumberFormat(code, {style: "percent"}).format(v / 100)`;
/// - duration: each non-zero part with `Intl.NumberFormat(code, {style: "unit", unit:
///   "hour"|"minute"|"second", unitDisplay: "narrow"})`, joined by a space;
/// - dateTime: `new Intl.DateTimeFormat(code, {dateStyle: "medium", timeStyle: "short"})
///   .format(new Date(ms))`;
/// - message: a pattern in ICU's syntax limited to what the tables use: `{name}` and
///   `{name, plural, =0 {...} one {...} other {...}}` with `#` for the number (formatted by
///   `number`); the branch comes from pluralCategory, an `=N` branch wins over the category.
/// Texts are UTF-8.
class LocaleFormat {
public:
    /// Arguments of a message pattern by name; a text that reads as a number ("12", "2.5")
    /// is a number to the pattern (for plural choices and `#`).
    using Arguments = std::map<std::string, std::string, std::less<>>;

    virtual ~LocaleFormat() = default;

    /// The language's plural category of `n`: "zero", "one", "two", "few", "many" or "other"
    /// (English: 1 is "one", 0 is "other"; French: 0 and 1 are "one").
    virtual std::string pluralCategory(double n) const = 0;
    /// `value` with the language's digit grouping and decimal separator, rounded to exactly
    /// `fractionDigits` decimals ("12,345.5" in English, "12 345,5" in French for 1).
    virtual std::string number(double value, int fractionDigits = 0) const = 0;
    /// `percent` (75 for 75 %) as the language writes a percentage ("75%", "75 %").
    virtual std::string percent(double percent) const = 0;
    /// A duration of whole `seconds` as hours, minutes and seconds, leaving out zero parts
    /// ("1h 2m 3s" in English, "1h 2min 3s" in French); zero seconds give "0s".
    virtual std::string duration(long long seconds) const = 0;
    /// The moment `msSinceEpoch` (milliseconds since 1970 UTC) as a date and time of the
    /// device's time zone, the date in the language's medium style and the time short ("Jan 2,
    /// 2027, 6:05 PM" in English, "2 janv. 2027, 18:05" in French).
    virtual std::string dateTime(long long msSinceEpoch) const = 0;
    /// `pattern` (ICU message syntax) with its arguments filled in. A pattern that cannot be
    /// read comes back as it is. Apostrophes are plain text, never quotes.
    virtual std::string message(std::string_view pattern, const Arguments& arguments) const = 0;
};

/// The rules of the language with the code `languageCode` ("en", "fr"). An unknown code gets
/// the root rules (plain digits, "other" for every number).
std::unique_ptr<LocaleFormat> makeLocaleFormat(const std::string& languageCode);

}  // namespace engine
