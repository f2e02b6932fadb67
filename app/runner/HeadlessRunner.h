#pragma once

#include "app/runner/Options.h"
#include "engine/scene/Engine.h"

namespace halvo::app {

/// Ticks the engine with a fixed delta of 1/fps for the asked number of frames (or seconds).
/// Returns the number of frames ticked.
long runHeadless(engine::Engine& engine, const Options& options);

}  // namespace halvo::app
