#include <iostream>
#include <string>
#include <vector>

#include "app/runner/App.h"
#include "app/runner/Options.h"
#include "app/window/DemoScene.h"
#include "app/window/WindowApp.h"
#include "app/window/WindowFeedback.h"
#include "engine/scene/Engine.h"

namespace {

// The window front-end takes the runner's own flags that concern it as well.
int runWindow(const halvo::app::Options& options) {
    std::vector<std::string> args = options.windowArgs;
    args.insert(args.end(), {"--fps", std::to_string(options.fps)});
    if (options.seconds)
        args.insert(args.end(), {"--seconds", std::to_string(*options.seconds)});
    if (options.inputFile)
        args.insert(args.end(), {"--input-script", *options.inputFile});
    auto seed = options.seed;
    return halvo::window::runWindowed(args, [seed](halvo::window::WindowContext& ctx) {
        if (seed)
            ctx.engine.random().reseed(*seed);
        halvo::window::installFeedback(ctx);
        halvo::window::registerDemoScene(ctx.engine);
        ctx.engine.loadScene("demo");
    });
}

}  // namespace

int main(int argc, char** argv) {
    return halvo::app::runApp(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr,
                              std::nullopt, runWindow);
}
