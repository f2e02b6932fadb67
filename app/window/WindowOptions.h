#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/runner/Options.h"

namespace halvo::window {

/// The window's command-line errors are the runner's: one parser, one message, exit code 2.
using WindowUsageError = app::UsageError;
using ScreenshotRequest = app::ScreenshotRequest;

/// What the window front-end is asked to do: its part of app::Options.
struct WindowOptions {
    int width = 540, height = 960;  // portrait by default
    bool fullscreen = false;
    double fps = 60;                             // 60, or 30 to save battery
    std::string fontFile;                        // empty: found through fontconfig
    std::vector<ScreenshotRequest> screenshots;  // in time order
    std::optional<double> seconds;               // quit after this much real time
    std::string inputScript;  // scripted pointer input (mouse), for tests and demos
    bool autoplay = false;    // the built-in player plays: the real pointer is not used
    bool fixedDelta = false;  // tick 1/fps each frame, unpaced, whatever the clock says
    bool help = false;
};

/// The window's part of parsed options.
WindowOptions windowOptionsFrom(const app::Options& options);

/// Parses the arguments after the program name with app::parseOptions (so every flag of the
/// game is known and checked) and keeps the window's part. Throws WindowUsageError.
WindowOptions parseWindowOptions(const std::vector<std::string>& args);

}  // namespace halvo::window
