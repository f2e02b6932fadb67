#pragma once

namespace engine {
class Engine;
}

namespace halvo::window {

/// Registers the scene "demo": a dock the pointer turns, coloured numbered elements flying in
/// and sticking to it, a score, and the element trails, all built from the engine's own
/// components. It is the window's `--demo` board, and gives the window tests a board that plays
/// by itself.
void registerDemoScene(engine::Engine& engine);

}  // namespace halvo::window
