#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "app/runner/Options.h"

namespace engine {
class PlayerNotices;
}

namespace halvo::app {

class GamePlatform;

/// The message (with the usage line where it helps) for options that cannot go together,
/// such as a match flag without `--mode`; none when they can. Both front-ends refuse such a
/// command line the same way, exit code 2.
std::optional<std::string> refusedCombination(const Options& options);

/// The headless part of the command line, once the platform is open: runs the match asked for
/// (or ticks an empty engine when no mode is given). Returns the exit code: 0 on success, 2
/// with a message on `err` for a match flag without a mode or anything runMatch refuses.
int runHeadlessCommand(const Options& options, GamePlatform& platform, std::ostream& out,
                       std::ostream& err);

}  // namespace halvo::app
