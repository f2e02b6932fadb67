#pragma once

namespace engine {
class Engine;
}

namespace Halvo {

/// Builds the game-over scene into `e`: a camera, and a canvas with the result panels, the
/// experience texts, the statistics list, and the Retry, menu and leaderboard buttons, all
/// driven by a GameOverManager.
void buildGameOverScene(engine::Engine& e);

/// Registers the scene "gameover" with the engine.
void registerGameOverScene(engine::Engine& e);

}  // namespace Halvo
