#include "app/runner/Options.h"

#include <cmath>
#include <functional>
#include <map>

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

long long parseWhole(const std::string& flag, const std::string& value, long long max) {
    double v = parseNumber(flag, value);
    if (v < 0 || v != std::floor(v) || v > static_cast<double>(max)) {
        throw UsageError(flag + " needs a whole number from 0 to " + std::to_string(max) +
                         ", got '" + value + "'");
    }
    return static_cast<long long>(v);
}

using Setter = std::function<void(Options&, const std::string&)>;

// Flags that take a value.
const std::map<std::string, Setter>& valueFlags() {
    static const std::map<std::string, Setter> flags = {
        {"--frames",
         [](Options& o, const std::string& v) {
             o.frames = parseWhole("--frames", v, 1000000000LL);
         }},
        {"--seconds",
         [](Options& o, const std::string& v) {
             double s = parseNumber("--seconds", v);
             if (s < 0 || s > 1e7)
                 throw UsageError("--seconds must be from 0 to 10000000");
             o.seconds = s;
         }},
        {"--fps",
         [](Options& o, const std::string& v) {
             o.fps = parseNumber("--fps", v);
             if (o.fps <= 0 || o.fps > 1000)
                 throw UsageError("--fps must be above 0 and at most 1000");
         }},
        {"--mode", [](Options& o, const std::string& v) { o.mode = v; }},
        {"--stage",
         [](Options& o, const std::string& v) {
             auto s = parseWhole("--stage", v, 100000);
             if (s < 1)
                 throw UsageError("--stage counts from 1");
             o.stage = static_cast<int>(s);
         }},
        {"--seed",
         [](Options& o, const std::string& v) {
             o.seed = static_cast<std::uint32_t>(parseWhole("--seed", v, 4294967295LL));
         }},
        {"--input", [](Options& o, const std::string& v) { o.inputFile = v; }},
        {"--trace", [](Options& o, const std::string& v) { o.traceFile = v; }},
        {"--data-dir", [](Options& o, const std::string& v) { o.dataDir = v; }},
        {"--config", [](Options& o, const std::string& v) { o.configFile = v; }},
        {"--cloud-dir", [](Options& o, const std::string& v) { o.cloudDir = v; }},
        {"--export-save", [](Options& o, const std::string& v) { o.exportSave = v; }},
        {"--import-save", [](Options& o, const std::string& v) { o.importSave = v; }},
    };
    return flags;
}

// Flags of the window front-end, passed on untouched.
bool isWindowFlag(const std::string& a, bool& takesValue) {
    static const std::map<std::string, bool> flags = {
        {"--fullscreen", false},  {"--windowed", false},     {"--size", true},
        {"--screenshot", true},   {"--screenshot-at", true}, {"--font", true},
        {"--fixed-delta", false},
    };
    auto it = flags.find(a);
    if (it == flags.end())
        return false;
    takesValue = it->second;
    return true;
}

}  // namespace

std::string usageLine() {
    return "usage: halvo [--headless] [--mode NAME] [--stage N] [--seed N] [--frames N | --seconds "
           "S]"
           " [--fps F] [--input FILE] [--autoplay] [--report] [--trace FILE] [--dump-params]"
           " [--data-dir DIR] [--demo] [--config FILE] [--fullscreen | --windowed] [--size WxH]"
           " [--screenshot FILE --screenshot-at SECONDS] [--font FILE] [--fixed-delta] [--help]";
}

Options parseOptions(const std::vector<std::string>& args) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto next = [&]() -> const std::string& {
            if (i + 1 >= args.size())
                throw UsageError(a + " needs a value");
            return args[++i];
        };
        bool windowValue = false;
        if (auto it = valueFlags().find(a); it != valueFlags().end()) {
            it->second(o, next());
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--report") {
            o.report = true;
        } else if (a == "--demo") {
            o.demo = true;
        } else if (a == "--dump-params") {
            o.dumpParams = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (isWindowFlag(a, windowValue)) {
            o.windowArgs.push_back(a);
            if (windowValue)
                o.windowArgs.push_back(next());
        } else {
            throw UsageError("unknown argument '" + a + "'");
        }
    }
    if (o.frames && o.seconds)
        throw UsageError("give --frames or --seconds, not both");
    return o;
}

}  // namespace halvo::app
