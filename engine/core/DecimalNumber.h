#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

/// Strict readers of numbers a person types (command lines, scripts): plain decimal digits
/// with an optional sign and fraction, nothing else. No hexadecimal, no exponent, no "inf" or
/// "nan", no spaces, no leading '+' and no digits missing on either side of the point, so
/// "0x10", "1e-300" and " 5" are refused rather than read as something unexpected.
class DecimalNumber {
public:
    /// The value of `text` ("-12", "0.5", "30"), or nullopt when it is not such a number.
    static std::optional<double> parse(std::string_view text);

    /// The value of `text` when it is a whole number without sign or fraction ("0", "42"),
    /// at most `max`; nullopt otherwise.
    static std::optional<std::uint64_t> parseWhole(std::string_view text, std::uint64_t max);
};

}  // namespace engine
