#pragma once

#include <optional>
#include <string>

namespace engine {
class Engine;
}

namespace halvo::window {

/// Draws the real match whenever the scene "gameplay" is loaded: a camera, the views of the
/// board's looks (the dock and every element made from the match's template), the match
/// interface bound to the match's texts, and the feedback the match asks for (floating
/// scores, chain message, beat, tempo text, intensities). After a match the game-over scene
/// shows the results, and its Retry plays again; the menu scene, which the window does not
/// have, asks whether to leave the game, and no plays `modeName` again.
void attachGameplayView(engine::Engine& engine, const std::string& modeName);

/// Draws the real match whenever the scene "gameplay" is loaded, as above, and nothing else.
void attachMatchView(engine::Engine& engine);

/// Starts a match of the mode named `modeName` (a game mode name such as BasicStage) as the
/// mode selection would, at `stage` when given. Throws halvo::app::ModeChoiceError, with
/// nothing started, for an unknown mode or a stage the mode does not have.
void startMatch(const std::string& modeName, std::optional<int> stage = std::nullopt);

}  // namespace halvo::window
