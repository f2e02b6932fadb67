#include "app/runner/HeadlessRunner.h"

#include <cmath>

#include "engine/core/FirstFrameReport.h"

namespace halvo::app {

long runHeadless(engine::Engine& engine, const Options& options) {
    const float delta = static_cast<float>(1.0 / options.fps);
    long frames = 0;
    if (options.frames) {
        frames = *options.frames;
    } else if (options.seconds) {
        frames = static_cast<long>(std::llround(*options.seconds * options.fps));
    } else {
        frames = static_cast<long>(std::llround(10 * options.fps));
    }
    for (long i = 0; i < frames; ++i) {
        engine.tick(delta);
        if (i == 0)
            engine::reportFirstFrame();
    }
    return frames;
}

}  // namespace halvo::app
