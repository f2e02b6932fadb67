#pragma once

#include <ostream>

#include "app/runner/Options.h"

namespace halvo::app {

class GamePlatform;

/// The whole game without a window, from the main menu on, as a player would see it: the
/// root object, the menu, the matches the menu starts and the dialogs, ticked with a fixed
/// delta of 1/fps and driven by `--input` (taps by name). Runs for `--frames`/`--seconds`
/// (10 s by default) or until the game quits; returns the exit code.
int runGameHeadless(const Options& options, GamePlatform& platform, std::ostream& out,
                    std::ostream& err);

}  // namespace halvo::app
