#pragma once

#include "app/runner/Options.h"

namespace halvo::window {

struct GameSetup;

/// `halvo --mode NAME` in the window: plays the mode as the headless runner does, with the
/// built-in player for `--autoplay`, and writes the same trace (`--trace`) and report
/// (`--report`, `--report-file`) when the window closes. A trace file that cannot be created
/// ends the run with code 2, a report that cannot be written with 1, as headless.
void setUpMatch(GameSetup& setup, const app::Options& options);

}  // namespace halvo::window
