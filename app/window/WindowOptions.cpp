#include "app/window/WindowOptions.h"

namespace halvo::window {

WindowOptions windowOptionsFrom(const app::Options& options) {
    WindowOptions o;
    o.width = options.width;
    o.height = options.height;
    o.fullscreen = options.fullscreen;
    o.fps = options.fps;
    o.fontFile = options.fontFile;
    o.screenshots = options.screenshots;
    o.seconds = options.seconds;
    o.inputScript = options.inputFile.value_or("");
    o.autoplay = options.autoplay;
    o.fixedDelta = options.fixedDelta;
    o.help = options.help;
    return o;
}

WindowOptions parseWindowOptions(const std::vector<std::string>& args) {
    return windowOptionsFrom(app::parseOptions(args));
}

}  // namespace halvo::window
