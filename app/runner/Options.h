#pragma once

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
};

/// Parses the arguments after the program name; throws UsageError on anything unknown or bad.
Options parseOptions(const std::vector<std::string>& args);

/// One line that names every flag.
std::string usageLine();

}  // namespace halvo::app
