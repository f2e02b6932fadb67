#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace halvo::app {

/// A command line the runner cannot use; main prints the message and the usage, exit code 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What the command line asks for.
struct Options {
    bool headless = false;
    std::optional<long> frames;
    std::optional<double> seconds;
    double fps = 60;
    bool help = false;
    bool demo = false;  // the window shows its self-playing demo board instead of a match

    // A match run by the simulation runner.
    std::optional<std::string> mode;  // a game mode's enumeration name
    std::optional<int> stage;
    std::optional<std::uint32_t> seed;
    std::optional<std::string> inputFile;
    bool autoplay = false;
    bool report = false;
    std::optional<std::string> traceFile;
    bool dumpParams = false;

    // Storage and configuration.
    std::optional<std::string> dataDir;
    std::optional<std::string> configFile;
    std::optional<std::string> cloudDir;
    std::optional<std::string> exportSave;  // "-" is standard output
    std::optional<std::string> importSave;

    /// Everything after the flags the runner knows (the window front-end reads them).
    std::vector<std::string> windowArgs;
};

/// Parses the arguments after the program name; throws UsageError on anything unknown or bad.
Options parseOptions(const std::vector<std::string>& args);

/// One line that names every flag.
std::string usageLine();

}  // namespace halvo::app
