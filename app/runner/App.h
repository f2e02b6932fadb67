#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace halvo::app {

/// The whole program after main(): parses `args` (without the program name), opens the
/// platform, runs the game and returns the exit code: 0 when it ran, 2 for a bad command
/// line or an unusable configuration or language file (the message names the file and the
/// problem), 1 when a folder it needs is missing. Messages go to `out` and `err`.
/// `assetsOverride` picks the assets folder (tests).
int runApp(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           const std::optional<std::string>& assetsOverride = std::nullopt);

}  // namespace halvo::app
