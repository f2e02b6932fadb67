#include "engine/platform/IcuLocaleFormat.h"

#include <unicode/datefmt.h>
#include <unicode/measfmt.h>
#include <unicode/measunit.h>
#include <unicode/measure.h>
#include <unicode/msgfmt.h>
#include <unicode/numberformatter.h>
#include <unicode/plurrule.h>
#include <unicode/unistr.h>

#include <charconv>
#include <optional>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::string utf8(const icu::UnicodeString& s) {
    std::string out;
    s.toUTF8String(out);
    return out;
}

icu::UnicodeString unicode(std::string_view s) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(s.data(), static_cast<int32_t>(s.size())));
}

// The whole of `text` as a number, or nothing: "12" and "-2.5" are numbers, "12 s" is not.
std::optional<double> asNumber(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

// ICU reads a single apostrophe before a brace as the start of quoted text; the tables
// write apostrophes as letters ("l'étape"), so each one is doubled into a literal.
icu::UnicodeString literalApostrophes(std::string_view pattern) {
    std::string doubled;
    doubled.reserve(pattern.size() + 8);
    for (char c : pattern) {
        doubled += c;
        if (c == '\'')
            doubled += '\'';
    }
    return unicode(doubled);
}

class IcuLocaleFormat : public LocaleFormat {
public:
    explicit IcuLocaleFormat(const std::string& code)
        : locale_(code.c_str()),
          percent_(icu::number::NumberFormatter::withLocale(locale_)
                       .unit(icu::NoUnit::percent())
                       .precision(icu::number::Precision::maxFraction(0))) {
        // Made once: texts on screen (the score, the frame rate) are formatted often.
        for (int digits = 0; digits < kCachedDigits; ++digits)
            numbers_.push_back(icu::number::NumberFormatter::withLocale(locale_).precision(
                icu::number::Precision::fixedFraction(digits)));
        UErrorCode status = U_ZERO_ERROR;
        plurals_.reset(icu::PluralRules::forLocale(locale_, status));
        if (U_FAILURE(status))
            plurals_.reset();
        durations_ = std::make_unique<icu::MeasureFormat>(locale_, UMEASFMT_WIDTH_NARROW, status);
        if (U_FAILURE(status))
            durations_.reset();
        dates_.reset(icu::DateFormat::createDateTimeInstance(icu::DateFormat::kMedium,
                                                             icu::DateFormat::kShort, locale_));
    }

    std::string pluralCategory(double n) const override {
        return plurals_ ? utf8(plurals_->select(n)) : "other";
    }

    std::string number(double value, int fractionDigits) const override {
        UErrorCode status = U_ZERO_ERROR;
        auto formatted =
            fractionDigits >= 0 && fractionDigits < kCachedDigits
                ? numbers_[static_cast<std::size_t>(fractionDigits)].formatDouble(value, status)
                : icu::number::NumberFormatter::withLocale(locale_)
                      .precision(icu::number::Precision::fixedFraction(fractionDigits))
                      .formatDouble(value, status);
        const icu::UnicodeString text = formatted.toString(status);
        return U_SUCCESS(status) ? utf8(text) : std::to_string(value);
    }

    std::string percent(double percent) const override {
        UErrorCode status = U_ZERO_ERROR;
        auto formatted = percent_.formatDouble(percent, status);
        const icu::UnicodeString text = formatted.toString(status);
        return U_SUCCESS(status) ? utf8(text) : std::to_string(static_cast<int>(percent)) + "%";
    }

    std::string duration(long long seconds) const override {
        UErrorCode status = U_ZERO_ERROR;
        const long long parts[] = {seconds / 3600, seconds / 60 % 60, seconds % 60};
        icu::MeasureUnit* (*units[])(UErrorCode&) = {icu::MeasureUnit::createHour,
                                                     icu::MeasureUnit::createMinute,
                                                     icu::MeasureUnit::createSecond};
        std::vector<icu::Measure> measures;
        for (int i = 0; i < 3; ++i) {
            if (parts[i] != 0 || (i == 2 && measures.empty()))
                measures.emplace_back(icu::Formattable(static_cast<int64_t>(parts[i])),
                                      units[i](status), status);
        }
        icu::UnicodeString out;
        icu::FieldPosition position(icu::FieldPosition::DONT_CARE);
        if (durations_ && U_SUCCESS(status))
            durations_->formatMeasures(measures.data(), static_cast<int32_t>(measures.size()), out,
                                       position, status);
        return U_SUCCESS(status) && durations_ ? utf8(out) : std::to_string(seconds) + "s";
    }

    std::string dateTime(long long msSinceEpoch) const override {
        if (!dates_)
            return std::to_string(msSinceEpoch / 1000);
        icu::UnicodeString out;
        dates_->format(static_cast<UDate>(msSinceEpoch), out);
        return utf8(out);
    }

    std::string message(std::string_view pattern, const Arguments& arguments) const override {
        UErrorCode status = U_ZERO_ERROR;
        icu::MessageFormat format(literalApostrophes(pattern), locale_, status);
        if (U_FAILURE(status)) {
            Log::warning("LocaleFormat: the pattern \"{}\" cannot be read ({})", pattern,
                         u_errorName(status));
            return std::string(pattern);
        }
        std::vector<icu::UnicodeString> names;
        std::vector<icu::Formattable> values;
        for (const auto& [name, value] : arguments) {
            names.push_back(unicode(name));
            if (auto n = asNumber(value))
                values.emplace_back(*n);
            else
                values.emplace_back(unicode(value));
        }
        icu::UnicodeString out;
        format.format(names.data(), values.data(), static_cast<int32_t>(names.size()), out, status);
        return U_SUCCESS(status) ? utf8(out) : std::string(pattern);
    }

private:
    static constexpr int kCachedDigits = 4;

    icu::Locale locale_;
    icu::number::LocalizedNumberFormatter percent_;
    std::vector<icu::number::LocalizedNumberFormatter> numbers_;
    std::unique_ptr<icu::PluralRules> plurals_;
    std::unique_ptr<icu::MeasureFormat> durations_;
    std::unique_ptr<icu::DateFormat> dates_;
};

}  // namespace

std::unique_ptr<LocaleFormat> makeIcuLocaleFormat(const std::string& languageCode) {
    return std::make_unique<IcuLocaleFormat>(languageCode);
}

std::unique_ptr<LocaleFormat> makeLocaleFormat(const std::string& languageCode) {
    return makeIcuLocaleFormat(languageCode);
}

}  // namespace engine
