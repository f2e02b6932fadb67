#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace halvo::window {

/// A command line the window front-end cannot use; the message says why (exit code 2).
class WindowUsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One picture to take: the file and the real time in seconds after start.
struct ScreenshotRequest {
    std::string file;
    double atSeconds = 1;
};

/// What the window front-end is asked to do.
struct WindowOptions {
    int width = 540, height = 960;  // portrait by default
    bool fullscreen = false;
    double fps = 60;       // 60, or 30 to save battery
    std::string fontFile;  // empty: found through fontconfig
    std::vector<ScreenshotRequest> screenshots;
    std::optional<double> seconds;  // quit after this much real time
    std::string inputScript;        // scripted pointer input (mouse), for tests and demos
    bool fixedDelta = false;        // tick 1/fps each frame, unpaced, whatever the clock says
    bool help = false;
};

/// Parses the arguments after the program name. Arguments this front-end does not know are
/// returned in `rest` when it is given (for a caller with its own flags), else refused.
WindowOptions parseWindowOptions(const std::vector<std::string>& args,
                                 std::vector<std::string>* rest = nullptr);

/// The flags, one line.
std::string windowUsage();

}  // namespace halvo::window
