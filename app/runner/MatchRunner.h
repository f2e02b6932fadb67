#pragma once

#include <ostream>

#include "app/runner/Options.h"

namespace halvo::app {

class GamePlatform;

/// Plays one match of `options.mode` headless: seeds every random source, builds the root and
/// the mode catalogue, prepares the mode's stage, loads the match and ticks it with a fixed
/// delta until it has ended (or for the given frames or seconds). Writes the trace file, the
/// report or the parameter dump as asked. Returns the exit code: 0, or 2 with a message on
/// `err` for an unknown mode, a stage for an arcade mode, a bad input file or a trace file
/// that cannot be created, 1 when the trace, the report or the dump cannot be written out.
int runMatch(const Options& options, GamePlatform& platform, std::ostream& out, std::ostream& err);

}  // namespace halvo::app
