#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace halvo::app {

/// A command line the game cannot use; main prints the message and the usage, exit code 2
/// (kExitUsage), the same headless and in the window.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The program's exit codes, listed by --help.
enum ExitCode {
    kExitOk = 0,        ///< the game ran
    kExitFailure = 1,   ///< the run failed (a write, a missing folder, no display)
    kExitUsage = 2,     ///< a bad command line or an unusable configuration or input file
    kExitNoFont = 3,    ///< the window found no font
    kExitNoWindow = 4,  ///< the window could not be opened
};

/// One picture to take: the file and the real time in seconds after start.
struct ScreenshotRequest {
    std::string file;
    double atSeconds = 1;
};

/// What `--list` names.
enum class ListWhat { Achievements, Rewards, Modes, Daily };

/// What the command line asks for; one parser fills it for both front-ends.
struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool benchmark = false;  ///< play the benchmark match and report its frame times
    std::optional<ListWhat> list;

    // The match.
    std::optional<std::string> mode;  ///< a playable game mode's enumeration name
    std::optional<int> stage;
    std::optional<std::uint32_t> seed;
    std::optional<long> day;  ///< a day number (whole days since 2016-01-01 UTC) for --list daily
    std::optional<std::string> inputFile;  ///< scripted input, in both front-ends
    bool autoplay = false;

    // Length and pace.
    std::optional<long> frames;
    std::optional<double> seconds;
    double fps = 60;
    bool fixedDelta = false;  ///< the window ticks 1/fps a frame, unpaced

    // What the run writes.
    bool report = false;
    std::optional<std::string> reportFile;
    std::optional<std::string> traceFile;
    bool dumpParams = false;

    // Storage and configuration.
    std::optional<std::string> dataDir;
    std::optional<std::string> configFile;
    std::optional<std::string> cloudDir;
    std::optional<std::string> exportSave;  ///< "-" is standard output
    std::optional<std::string> importSave;

    // The window.
    int width = 540, height = 960;  ///< portrait by default
    bool fullscreen = false;
    std::string fontFile;                        ///< empty: found through fontconfig
    std::vector<ScreenshotRequest> screenshots;  ///< in time order
};

/// Parses the arguments after the program name; throws UsageError on anything unknown or bad.
/// Numbers are strict decimals with ranges (see engine::DecimalNumber).
Options parseOptions(const std::vector<std::string>& args);

/// One line that names every flag, printed after a usage error.
std::string usageLine();

/// The text of --help: sections with one line per option, the playable modes and the exit
/// codes.
std::string helpText();

/// The text of --version.
std::string versionText();

}  // namespace halvo::app
