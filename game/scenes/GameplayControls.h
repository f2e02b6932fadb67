#pragma once

namespace engine {
class Engine;
}

namespace Halvo {

class GameplayManager;

/// Adds the tempo generator, the combo meter, the next-element preview, the dock's touch
/// control, the power control with its powers, the beat, the chain message, the floating scores
/// and the finger marker to a match scene, and binds them to the match's partners. Call it from
/// the scene builder after the controller exists and before the match's first frame.
void buildGameplayControls(engine::Engine& e, GameplayManager& gm);

}  // namespace Halvo
