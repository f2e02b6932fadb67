/*
 * Named and Positional share one scanner, fill, and differ only in the lookup they hand it. The
 * scanner copies plain text, passes what stands between the braces to the lookup, and gets back a
 * pointer into the caller's values, or null to keep the placeholder as written.
 */
#include "game/modes/TermFormat.h"

namespace Halvo {

namespace {

// One left-to-right pass, so a value that itself contains a placeholder is not expanded again.
template <typename Lookup>
std::string fill(const std::string& text, Lookup lookup) {
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t open = text.find('{', pos);
        const std::size_t close = open == std::string::npos ? open : text.find('}', open);
        if (close == std::string::npos) {
            out.append(text, pos, std::string::npos);
            break;
        }
        out.append(text, pos, open - pos);
        // The key ends at the first closing brace, so "{a{0}}" asks for "a{0" and no inner
        // placeholder is filled.
        const std::string key = text.substr(open + 1, close - open - 1);
        const std::string* value = lookup(key);
        out += value ? *value : text.substr(open, close - open + 1);
        pos = close + 1;
    }
    return out;
}

}  // namespace

std::string TermFormat::Named(std::string text,
                              const std::vector<std::pair<std::string, std::string>>& values) {
    return fill(text, [&values](const std::string& key) -> const std::string* {
        // With duplicate names the first pair wins.
        for (const auto& [name, value] : values) {
            if (name == key)
                return &value;
        }
        return nullptr;
    });
}

std::string TermFormat::Positional(const std::string& text,
                                   const std::vector<std::string>& values) {
    return fill(text, [&values](const std::string& key) -> const std::string* {
        // Digits only, and at most three, so std::stoul below can neither throw nor overflow;
        // "{007}" reads index 7.
        if (key.empty() || key.size() > 3 || key.find_first_not_of("0123456789") != key.npos)
            return nullptr;
        const std::size_t index = std::stoul(key);
        return index < values.size() ? &values[index] : nullptr;
    });
}

}  // namespace Halvo
