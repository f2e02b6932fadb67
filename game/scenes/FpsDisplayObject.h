#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace Halvo {

/// The frame-rate display: its own canvas above every other, with the rate in the top left
/// corner and a coloured mark beside it, kept for the whole run. A later call makes a copy
/// that removes itself, so every scene may ask for one. Returns the object made.
engine::GameObject* buildFpsDisplay(engine::Engine& e);

}  // namespace Halvo
