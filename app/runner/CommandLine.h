#pragma once

#include <ostream>

#include "app/runner/Options.h"

namespace engine {
class PlayerNotices;
}

namespace halvo::app {

class GamePlatform;

/// The headless part of the command line, once the platform is open: runs the match asked for
/// (or ticks an empty engine when no mode is given). Returns the exit code: 0 on success, 2
/// with a message on `err` for a match flag without a mode or anything runMatch refuses.
int runHeadlessCommand(const Options& options, GamePlatform& platform, std::ostream& out,
                       std::ostream& err);

}  // namespace halvo::app
