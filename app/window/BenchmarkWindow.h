#pragma once

#include "app/runner/Options.h"

namespace halvo::window {

struct GameSetup;

/// `halvo --benchmark` in the window: on the booted game, shows the
/// frame-rate display and plays the benchmark match once the first frame is drawn. When the
/// match has reported, the report goes out as `--report-file` or `--report` asks (the same
/// as headless), the result stays on screen, and closing it ends the program. A report that
/// cannot be written ends it at once with exit code 1.
void setUpBenchmark(GameSetup& setup, const app::Options& options);

}  // namespace halvo::window
