#pragma once

namespace engine {
class Engine;
}

namespace halvo::window {

/// Registers the scene "demo": a dock the pointer turns, coloured numbered elements flying in
/// and sticking to it, a score, and the element trails, all built from the engine's own
/// components. It stands in for the match until the match scene exists, and gives the window
/// tests something real to draw.
void registerDemoScene(engine::Engine& engine);

}  // namespace halvo::window
