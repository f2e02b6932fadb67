#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace Halvo {

class GameplayManager;
struct MatchHud;

/// Builds the match interface under a new canvas drawn over the board, and the binder that
/// keeps it up to date with `gm`: score box, tempo, lives, countdown, next element, combo meter,
/// the pause control with its panel and quit question, the power control and the full-screen
/// flash. Call while the scene is under construction.
void buildMatchHud(engine::Engine& e, GameplayManager& gm);

/// Builds the pause panel (resume, quit) and its quit question under `root`, hidden, into
/// `hud`. Yes goes to the main menu.
void buildMatchHudPanels(engine::Engine& e, engine::GameObject* root, MatchHud& hud);

}  // namespace Halvo
