// The browser's variant of IcuLocaleFormat.cpp: the language's plural rules and number formats
// come from the browser's Intl, and message patterns are read here (the subset of ICU's syntax
// the tables use), so the page needs none of ICU's data.
#include "engine/platform/LocaleFormat.h"

#include <emscripten.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

// clang-format off
EM_JS(char*, halvo_intl_plural, (const char* code, double n), {
    var text = "other";
    try { text = new Intl.PluralRules(UTF8ToString(code)).select(n); } catch (e) {}
    var size = lengthBytesUTF8(text) + 1;
    var out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});

EM_JS(char*, halvo_intl_number, (const char* code, double v, int digits, int percent), {
    var text = "";
    try {
        var options = percent ? {style: "percent"}
                              : {minimumFractionDigits: digits, maximumFractionDigits: digits};
        text = new Intl.NumberFormat(UTF8ToString(code), options).format(percent ? v / 100 : v);
    } catch (e) {
        text = percent ? Math.round(v) + "%" : v.toFixed(digits);
    }
    var size = lengthBytesUTF8(text) + 1;
    var out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});

EM_JS(char*, halvo_intl_unit, (const char* code, double v, const char* unit), {
    var text = "";
    try {
        text = new Intl.NumberFormat(UTF8ToString(code),
                                     {style: "unit", unit: UTF8ToString(unit),
                                      unitDisplay: "narrow"}).format(v);
    } catch (e) {
        text = v + UTF8ToString(unit).charAt(0);
    }
    var size = lengthBytesUTF8(text) + 1;
    var out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});
EM_JS(char*, halvo_intl_date, (const char* code, double ms), {
    var text = "";
    try {
        text = new Intl.DateTimeFormat(UTF8ToString(code),
                                       {dateStyle: "medium", timeStyle: "short"})
                   .format(new Date(ms));
    } catch (e) {
        text = new Date(ms).toISOString();
    }
    var size = lengthBytesUTF8(text) + 1;
    var out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});
// clang-format on

namespace engine {
namespace {

std::string taken(char* raw) {
    std::string text = raw ? raw : "";
    std::free(raw);
    return text;
}

std::optional<double> asNumber(const std::string& text) {
    if (text.empty())
        return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// The decimals a number was written with ("2.5" has one), at most three as ICU shows them.
int decimalsOf(const std::string& text) {
    const auto dot = text.find('.');
    if (dot == std::string::npos)
        return 0;
    return static_cast<int>(std::min<std::size_t>(3, text.size() - dot - 1));
}

std::string trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\n");
    if (first == std::string_view::npos)
        return {};
    const auto last = s.find_last_not_of(" \t\n");
    return std::string(s.substr(first, last - first + 1));
}

class BrowserLocaleFormat : public LocaleFormat {
public:
    explicit BrowserLocaleFormat(std::string code) : code_(std::move(code)) {}

    std::string pluralCategory(double n) const override {
        return taken(halvo_intl_plural(code_.c_str(), n));
    }
    std::string number(double value, int fractionDigits) const override {
        return taken(halvo_intl_number(code_.c_str(), value, fractionDigits, 0));
    }
    std::string percent(double percent) const override {
        return taken(halvo_intl_number(code_.c_str(), percent, 0, 1));
    }
    std::string duration(long long seconds) const override {
        const long long parts[] = {seconds / 3600, seconds / 60 % 60, seconds % 60};
        const char* units[] = {"hour", "minute", "second"};
        std::string out;
        for (int i = 0; i < 3; ++i) {
            if (parts[i] == 0 && !(i == 2 && out.empty()))
                continue;
            if (!out.empty())
                out += ' ';
            out += taken(halvo_intl_unit(code_.c_str(), static_cast<double>(parts[i]), units[i]));
        }
        return out;
    }
    std::string dateTime(long long msSinceEpoch) const override {
        return taken(halvo_intl_date(code_.c_str(), static_cast<double>(msSinceEpoch)));
    }
    std::string message(std::string_view pattern, const Arguments& arguments) const override {
        std::string out;
        if (!render(pattern, arguments, std::nullopt, out))
            return std::string(pattern);
        return out;
    }

private:
    // Writes `pattern` with its arguments into `out`; `hash` is the number a plural branch
    // shows for '#'. False for a pattern that cannot be read.
    bool render(std::string_view pattern, const Arguments& arguments,
                const std::optional<std::string>& hash, std::string& out) const {
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            const char c = pattern[i];
            if (c == '#' && hash) {
                out += shownNumber(*hash);
            } else if (c == '{') {
                const std::size_t end = closing(pattern, i);
                if (end == std::string_view::npos)
                    return false;
                if (!argument(pattern.substr(i + 1, end - i - 1), arguments, out))
                    return false;
                i = end;
            } else if (c == '}') {
                return false;
            } else {
                out += c;
            }
        }
        return true;
    }

    // The index of the brace that closes the one at `open`, or npos.
    static std::size_t closing(std::string_view s, std::size_t open) {
        int depth = 0;
        for (std::size_t i = open; i < s.size(); ++i) {
            if (s[i] == '{')
                ++depth;
            else if (s[i] == '}' && --depth == 0)
                return i;
        }
        return std::string_view::npos;
    }

    std::string shownNumber(const std::string& text) const {
        if (auto v = asNumber(text))
            return number(*v, decimalsOf(text));
        return text;
    }

    // One "{...}": "name", "name, number" or "name, plural, branches".
    bool argument(std::string_view body, const Arguments& arguments, std::string& out) const {
        const auto comma = body.find(',');
        const std::string name = trimmed(body.substr(0, comma));
        const auto found = arguments.find(name);
        const std::string value = found == arguments.end() ? "{" + name + "}" : found->second;
        if (comma == std::string_view::npos) {
            out += shownNumber(value);
            return true;
        }
        std::string_view rest = body.substr(comma + 1);
        const auto second = rest.find(',');
        const std::string kind = trimmed(rest.substr(0, second));
        if (kind == "number") {
            out += shownNumber(value);
            return true;
        }
        if (kind != "plural" || second == std::string_view::npos)
            return false;
        return plural(rest.substr(second + 1), value, arguments, out);
    }

    // The branch of "=0 {...} one {...} other {...}" that `value` selects: an exact "=N" first,
    // then its plural category, then "other".
    bool plural(std::string_view branches, const std::string& value, const Arguments& arguments,
                std::string& out) const {
        const std::optional<double> n = asNumber(value);
        const std::string category = n ? pluralCategory(*n) : "other";
        std::optional<std::string_view> exact, byCategory, other;
        std::size_t i = 0;
        while (i < branches.size()) {
            const auto open = branches.find('{', i);
            if (open == std::string_view::npos)
                break;
            const std::string selector = trimmed(branches.substr(i, open - i));
            const auto end = closing(branches, open);
            if (end == std::string_view::npos || selector.empty())
                return false;
            const std::string_view text = branches.substr(open + 1, end - open - 1);
            if (selector[0] == '=' && n && asNumber(selector.substr(1)) == *n)
                exact = text;
            else if (selector == category)
                byCategory = text;
            else if (selector == "other")
                other = text;
            i = end + 1;
        }
        const std::optional<std::string_view> chosen = exact        ? exact
                                                       : byCategory ? byCategory
                                                                    : other;
        if (!chosen)
            return false;
        return render(*chosen, arguments, value, out);
    }

    std::string code_;
};

}  // namespace

std::unique_ptr<LocaleFormat> makeLocaleFormat(const std::string& languageCode) {
    return std::make_unique<BrowserLocaleFormat>(languageCode);
}

}  // namespace engine
