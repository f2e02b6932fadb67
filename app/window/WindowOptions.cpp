#include "app/window/WindowOptions.h"

#include <algorithm>
#include <cmath>

namespace halvo::window {
namespace {

double number(const std::string& flag, const std::string& v) {
    std::size_t used = 0;
    double d = 0;
    try {
        d = std::stod(v, &used);
    } catch (...) {
        used = 0;
    }
    if (v.empty() || used != v.size() || !std::isfinite(d)) {
        throw WindowUsageError(flag + " needs a number, got '" + v + "'");
    }
    return d;
}

void parseSize(const std::string& v, WindowOptions& o) {
    std::size_t x = v.find_first_of("xX");
    if (x == std::string::npos)
        throw WindowUsageError("--size needs WxH, got '" + v + "'");
    double w = number("--size", v.substr(0, x)), h = number("--size", v.substr(x + 1));
    if (w < 1 || h < 1 || w > 16384 || h > 16384 || w != std::floor(w) || h != std::floor(h)) {
        throw WindowUsageError("--size needs whole numbers from 1 to 16384, got '" + v + "'");
    }
    o.width = static_cast<int>(w);
    o.height = static_cast<int>(h);
}

}  // namespace

std::string windowUsage() {
    return "window flags: [--size WxH] [--fullscreen | --windowed] [--fps 60|30] [--font FILE] "
           "[--screenshot FILE [--screenshot-at SECONDS]]... [--seconds S] [--input-script FILE] "
           "[--fixed-delta]";
}

WindowOptions parseWindowOptions(const std::vector<std::string>& args,
                                 std::vector<std::string>* rest) {
    WindowOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size())
                throw WindowUsageError(a + " needs a value");
            return args[++i];
        };
        if (a == "--size") {
            parseSize(value(), o);
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--windowed") {
            o.fullscreen = false;
        } else if (a == "--fps") {
            o.fps = number(a, value());
            if (o.fps < 1 || o.fps > 1000)
                throw WindowUsageError("--fps must be 1 to 1000");
        } else if (a == "--font") {
            o.fontFile = value();
        } else if (a == "--screenshot") {
            o.screenshots.push_back({value(), 1});
        } else if (a == "--screenshot-at") {
            double t = number(a, value());
            if (t < 0)
                throw WindowUsageError("--screenshot-at must not be negative");
            if (o.screenshots.empty())
                throw WindowUsageError("--screenshot-at needs a --screenshot before it");
            o.screenshots.back().atSeconds = t;
        } else if (a == "--seconds") {
            o.seconds = number(a, value());
            if (*o.seconds < 0)
                throw WindowUsageError("--seconds must not be negative");
        } else if (a == "--input-script") {
            o.inputScript = value();
        } else if (a == "--fixed-delta") {
            o.fixedDelta = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (rest) {
            rest->push_back(a);
        } else {
            throw WindowUsageError("unknown argument '" + a + "'");
        }
    }
    // Pictures are taken as their times come, whatever order they were asked in.
    std::stable_sort(o.screenshots.begin(), o.screenshots.end(),
                     [](const ScreenshotRequest& a, const ScreenshotRequest& b) {
                         return a.atSeconds < b.atSeconds;
                     });
    return o;
}

}  // namespace halvo::window
