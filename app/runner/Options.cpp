#include "app/runner/Options.h"

#include <cmath>

namespace halvo::app {
namespace {

double parseNumber(const std::string& flag, const std::string& value) {
    std::size_t used = 0;
    double v = 0;
    try {
        v = std::stod(value, &used);
    } catch (...) {
        used = 0;
    }
    if (used != value.size() || value.empty() || !std::isfinite(v)) {
        throw UsageError(flag + " needs a number, got '" + value + "'");
    }
    return v;
}

long parseCount(const std::string& flag, const std::string& value) {
    double v = parseNumber(flag, value);
    if (v < 0 || v != std::floor(v) || v > 1e12) {
        throw UsageError(flag + " needs a whole number of 0 or more, got '" + value + "'");
    }
    return static_cast<long>(v);
}

}  // namespace

std::string usageLine() {
    return "usage: halvo [--headless] [--frames N | --seconds S] [--fps F] [--help]";
}

Options parseOptions(const std::vector<std::string>& args) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw UsageError(a + " needs a value");
            return args[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frames") {
            o.frames = parseCount(a, value());
        } else if (a == "--seconds") {
            double s = parseNumber(a, value());
            if (s < 0) throw UsageError("--seconds must not be negative");
            o.seconds = s;
        } else if (a == "--fps") {
            o.fps = parseNumber(a, value());
            if (o.fps <= 0 || o.fps > 1000) throw UsageError("--fps must be above 0 and at most 1000");
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else {
            throw UsageError("unknown argument '" + a + "'");
        }
    }
    if (o.frames && o.seconds) throw UsageError("give --frames or --seconds, not both");
    return o;
}

}  // namespace halvo::app
