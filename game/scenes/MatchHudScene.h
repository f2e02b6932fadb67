#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace Halvo {

class GameplayManager;
struct MatchHud;

/// Builds the match interface under a new canvas drawn over the board, and the binder that
/// keeps it up to date with `gm`: score box, tempo, lives, countdown, the preview of the next
/// elements, the combo display, the control hints,
/// the pause control with its panel and quit question, the power control and the full-screen
/// flash. Call while the scene is under construction.
void buildMatchHud(engine::Engine& e, GameplayManager& gm);

/// The hearts, one for each life the match starts with, and the count of lives left under
/// them, into `hud`.
void buildMatchLives(engine::Engine& e, engine::GameObject* root, MatchHud& hud);
/// The preview of the next elements, as many as the match shows (hidden for none).
void buildMatchPreview(engine::Engine& e, engine::GameObject* root, GameplayManager& gm);
/// The combo display: hidden while the combo is 0, its value, the time the level has left and
/// a strip that fills with the level.
void buildMatchCombo(engine::Engine& e, engine::GameObject* root, GameplayManager& gm);
/// The hint of each control scheme, shown by the dock control until the first touch.
void buildMatchHints(engine::Engine& e, engine::GameObject* root, GameplayManager& gm);

/// Builds the pause panel (resume, quit) and its quit question under `root`, hidden, into
/// `hud`. Yes goes to the main menu.
void buildMatchHudPanels(engine::Engine& e, engine::GameObject* root, MatchHud& hud);

}  // namespace Halvo
