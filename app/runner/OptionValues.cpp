/*
 * Turns the text given to a command-line option into a checked value, or throws UsageError with a
 * message that quotes the rejected text. The number, path and size parsers accept or refuse the
 * whole text and don't fall back to a default. Except for sizeOption, which writes into the
 * caller's Options, the parsers return their result and keep no state.
 */
#include "app/runner/OptionValues.h"

#include <cmath>

#include "engine/core/DecimalNumber.h"

namespace halvo::app {
namespace {

// Formats the bounds for an error message. std::to_string gives six decimals, so the trailing
// zeros are cut: 0.500000 becomes "0.5", and 60.000000 becomes "60." and then "60".
std::string range(double min, double max) {
    auto text = [](double v) {
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (!s.empty() && s.back() == '.')
            s.pop_back();
        return s;
    };
    return text(min) + " to " + text(max);
}

}  // namespace

long long wholeOption(const std::string& flag, const std::string& value, long long min,
                      long long max) {
    // max is handed over as the parser's limit, so just min is compared here. It must not be
    // negative, because the cast to unsigned would turn it into a huge limit.
    auto v = engine::DecimalNumber::parseWhole(value, static_cast<std::uint64_t>(max));
    if (!v || static_cast<long long>(*v) < min) {
        throw UsageError(flag + " needs a whole number from " + std::to_string(min) + " to " +
                         std::to_string(max) + ", got '" + value + "'");
    }
    return static_cast<long long>(*v);
}

double decimalOption(const std::string& flag, const std::string& value, double min, double max) {
    auto v = engine::DecimalNumber::parse(value);
    if (!v)
        throw UsageError(flag + " needs a decimal number, got '" + value + "'");
    // Both bounds are inclusive.
    if (*v < min || *v > max)
        throw UsageError(flag + " must be from " + range(min, max) + ", got '" + value + "'");
    return *v;
}

std::string pathOption(const std::string& flag, const std::string& value) {
    if (value.empty())
        throw UsageError(flag + " needs a file name, got ''");
    return value;
}

void sizeOption(const std::string& value, Options& o) {
    const std::size_t x = value.find('x');
    // Built before the first check because both failures below throw the same text.
    const std::string message =
        "--size needs WxH, whole numbers from 1 to 16384, got '" + value + "'";
    if (x == std::string::npos)
        throw UsageError(message);
    // The split is at the first 'x': "540x960" gives 540 and 960. Both halves are parsed before
    // either is stored, so a bad height leaves the width in the options untouched.
    auto w = engine::DecimalNumber::parseWhole(value.substr(0, x), 16384);
    auto h = engine::DecimalNumber::parseWhole(value.substr(x + 1), 16384);
    if (!w || !h || *w < 1 || *h < 1)
        throw UsageError(message);
    o.width = static_cast<int>(*w);
    o.height = static_cast<int>(*h);
}

ListWhat listOption(const std::string& value) {
    if (value == "achievements")
        return ListWhat::Achievements;
    if (value == "rewards")
        return ListWhat::Rewards;
    if (value == "modes")
        return ListWhat::Modes;
    if (value == "daily")
        return ListWhat::Daily;
    throw UsageError("--list needs achievements, rewards, modes or daily, got '" + value + "'");
}

}  // namespace halvo::app
