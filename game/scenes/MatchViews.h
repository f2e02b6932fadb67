#pragma once

namespace engine {
class Engine;
}

namespace Halvo {

class GameplayManager;

/// Gives the match what draws it: the camera (with its shake), the views of the board's looks
/// (the dock, and every element made from the match's template) and world texts for the
/// floating scores and the chain message. Headless they hold the same state, undrawn.
void buildMatchViews(engine::Engine& engine, GameplayManager& gm);

}  // namespace Halvo
