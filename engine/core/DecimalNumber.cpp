/*
 * Checks the whole text digit by digit before converting it, because the library converters alone
 * would accept more forms or stop early at a stray character.
 */
#include "engine/core/DecimalNumber.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

namespace engine {
namespace {

bool digits(std::string_view s) {
    if (s.empty())
        return false;
    // std::isdigit() is undefined for negative values, which a plain char can hold.
    for (unsigned char c : s) {
        if (!std::isdigit(c))
            return false;
    }
    return true;
}

}  // namespace

std::optional<double> DecimalNumber::parse(std::string_view text) {
    std::string_view body = text;
    if (!body.empty() && body.front() == '-')
        body.remove_prefix(1);
    // Without a point, substr(0, npos) covers the whole body. In "1.2.3" the second part is "2.3",
    // which digits() refuses.
    const std::size_t point = body.find('.');
    if (!digits(body.substr(0, point)))
        return std::nullopt;
    if (point != std::string_view::npos && !digits(body.substr(point + 1)))
        return std::nullopt;
    // The text is known to be plain decimal, which strtod reads in every locale the game
    // sets (it never changes LC_NUMERIC).
    const std::string copy(text);
    double value = std::strtod(copy.c_str(), nullptr);
    // Hundreds of digits can overflow to infinity.
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<std::uint64_t> DecimalNumber::parseWhole(std::string_view text, std::uint64_t max) {
    if (!digits(text))
        return std::nullopt;
    std::uint64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Values beyond 64 bits set `error`, even when `max` is the largest possible.
    if (error != std::errc() || end != text.data() + text.size() || value > max)
        return std::nullopt;
    return value;
}

}  // namespace engine
