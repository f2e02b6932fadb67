/*
 * Describes the command line as data: each row joins an option's name, value name, help section
 * and help line with a function that stores the parsed value in Options. Text is converted and
 * range-checked inside those functions, before the value is stored in most rows, and bad input
 * leaves as an exception. The table and the section list are each built on first use and then
 * shared by reference.
 */
#include "app/runner/OptionTable.h"

#include "app/runner/ModeChoice.h"
#include "app/runner/OptionValues.h"

namespace halvo::app {
namespace {

using O = Options;
using S = const std::string&;

// The rows and optionSections() use these same constants, so a heading is worded once; a new
// section needs adding to that list as well as to its rows.
constexpr const char* kPlay = "What to play";
constexpr const char* kLength = "Length and pace";
constexpr const char* kOutput = "What a run writes";
constexpr const char* kData = "Data and configuration";
constexpr const char* kWindow = "The window";
constexpr const char* kOther = "Other";

// The name is checked while options are read, which needs no catalogue. ModeChoiceError is turned
// into UsageError so a wrong name is reported like other command-line mistakes, and o.mode is left
// unset.
void setMode(O& o, S v) {
    try {
        checkModeName(v);
    } catch (const ModeChoiceError& e) {
        throw UsageError(e.what());
    }
    o.mode = v;
}

// Applies to the latest --screenshot, so order on the command line matters: with a.png, then
// b.png, then --screenshot-at 5, a.png keeps its default of 1 s and b.png is taken at 5 s. Given
// twice for one picture, the later time wins.
void addScreenshotTime(O& o, S v) {
    double t = decimalOption("--screenshot-at", v, 0, 1e7);
    if (o.screenshots.empty())
        throw UsageError("--screenshot-at needs a --screenshot before it");
    o.screenshots.back().atSeconds = t;
}

// Rows are in the order --help shows them, grouped by section. A row with an empty value name is a
// switch, and its function ignores the text argument.
std::vector<OptionSpec> makeTable() {
    return {
        {"--mode", "NAME", kPlay, "play a match of this mode (see the modes below)", setMode},
        {"--stage", "N", kPlay, "the stage of a staged mode, from 1",
         [](O& o, S v) {
             // The range passed here starts at 0 so that a zero reaches the check below and gets
             // the clearer message that stages count from 1. The upper bound also keeps
             // chooseMode's multiplication by 100 well inside an int: stage 100000 gives 9999900.
             o.stage = static_cast<int>(wholeOption("--stage", v, 0, 100000));
             if (*o.stage < 1)
                 throw UsageError("--stage counts from 1");
         }},
        {"--seed", "N", kPlay, "seed of every random source, 0 to 4294967295",
         [](O& o, S v) {
             // The upper bound is the largest 32-bit unsigned number, so the cast cannot wrap two
             // different seeds onto one. It needs the LL literal because it does not fit a 32-bit
             // signed int.
             o.seed = static_cast<std::uint32_t>(wholeOption("--seed", v, 0, 4294967295LL));
         }},
        {"--day", "N", kPlay, "the day of --list daily, in days since 2016-01-01 (UTC)",
         [](O& o, S v) { o.day = static_cast<long>(wholeOption("--day", v, 0, 10000000)); }},
        {"--input", "FILE", kPlay, "replay the touches of an input script",
         [](O& o, S v) { o.inputFile = pathOption("--input", v); }},
        {"--autoplay", "", kPlay, "a built-in player plays the match",
         [](O& o, S) { o.autoplay = true; }},
        {"--headless", "", kPlay, "run without a window", [](O& o, S) { o.headless = true; }},
        {"--frames", "N", kLength, "stop after N frames (headless)",
         [](O& o, S v) {
             // A billion still fits where long has 32 bits, so the cast keeps the value. Zero is
             // allowed and makes a headless match stop before its first tick.
             o.frames = static_cast<long>(wholeOption("--frames", v, 0, 1000000000));
         }},
        {"--seconds", "S", kLength, "stop after S seconds, 0 to 10000000",
         [](O& o, S v) { o.seconds = decimalOption("--seconds", v, 0, 1e7); }},
        {"--fps", "F", kLength, "frames per second, 1 to 1000 (default 60)",
         [](O& o, S v) { o.fps = decimalOption("--fps", v, 1, 1000); }},
        {"--fixed-delta", "", kLength, "the window ticks 1/F a frame, as fast as it draws",
         [](O& o, S) { o.fixedDelta = true; }},
        {"--report", "", kOutput, "print a JSON report of the match on standard output",
         [](O& o, S) { o.report = true; }},
        {"--report-file", "FILE", kOutput, "write that report to FILE",
         [](O& o, S v) { o.reportFile = pathOption("--report-file", v); }},
        {"--trace", "FILE", kOutput, "write the match's events to FILE, one JSON line each",
         [](O& o, S v) { o.traceFile = pathOption("--trace", v); }},
        {"--dump-params", "", kOutput, "print the mode's match parameters and stop",
         [](O& o, S) { o.dumpParams = true; }},
        {"--benchmark", "", kOutput, "play the benchmark match and report its frame times",
         [](O& o, S) { o.benchmark = true; }},
        {"--list", "WHAT", kOutput, "list achievements, rewards, modes or daily and stop",
         [](O& o, S v) { o.list = listOption(v); }},
        {"--data-dir", "DIR", kData, "the player's data folder (default $XDG_DATA_HOME/halvo)",
         [](O& o, S v) { o.dataDir = pathOption("--data-dir", v); }},
        {"--config", "FILE", kData, "configuration values that replace the defaults",
         [](O& o, S v) { o.configFile = pathOption("--config", v); }},
        {"--cloud-dir", "DIR", kData, "the folder that stands in for the cloud saves",
         [](O& o, S v) { o.cloudDir = pathOption("--cloud-dir", v); }},
        {"--export-save", "FILE", kData, "write a backup of the save to FILE (- for stdout)",
         [](O& o, S v) { o.exportSave = pathOption("--export-save", v); }},
        {"--import-save", "FILE", kData, "restore the save from a backup FILE",
         [](O& o, S v) { o.importSave = pathOption("--import-save", v); }},
        {"--size", "WxH", kWindow, "window size in pixels (default 540x960)",
         [](O& o, S v) { sizeOption(v, o); }},
        {"--fullscreen", "", kWindow, "fill the screen", [](O& o, S) { o.fullscreen = true; }},
        {"--windowed", "", kWindow, "a window (the default)",
         [](O& o, S) { o.fullscreen = false; }},
        {"--font", "FILE", kWindow, "the font to draw texts with (default: fontconfig's)",
         [](O& o, S v) { o.fontFile = pathOption("--font", v); }},
        {"--screenshot", "FILE", kWindow, "save a PNG picture of the window (repeatable)",
         [](O& o, S v) {
             // Each use appends a picture with a time of 1 s, which a following --screenshot-at
             // may replace.
             o.screenshots.push_back({pathOption("--screenshot", v), 1});
         }},
        {"--screenshot-at", "S", kWindow, "when the last --screenshot is taken (default 1 s)",
         addScreenshotTime},
        {"--help", "", kOther, "print this help and stop", [](O& o, S) { o.help = true; }},
        {"--version", "", kOther, "print the version and stop", [](O& o, S) { o.version = true; }},
    };
}

}  // namespace

const std::vector<OptionSpec>& optionTable() {
    // Built once, on the first call; the reference stays valid until the program ends, so callers
    // may keep pointers to rows.
    static const std::vector<OptionSpec> table = makeTable();
    return table;
}

const std::vector<const char*>& optionSections() {
    static const std::vector<const char*> sections = {kPlay, kLength, kOutput,
                                                      kData, kWindow, kOther};
    return sections;
}

}  // namespace halvo::app
