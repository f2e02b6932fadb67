#pragma once

#include <optional>
#include <string>

namespace engine {
class Engine;
}

namespace halvo::window {

/// Draws the real match whenever the scene "gameplay" is loaded: a camera, the views of the
/// board's looks (the dock and every element made from the match's template), and world texts
/// for the floating scores and the chain message. The match interface is part of the scene;
/// the window hides the board's bare power touch area in favour of the interface's power
/// button.
void attachGameplayView(engine::Engine& engine);

/// Starts a match of the mode named `modeName` (a game mode name such as BasicStage) as the
/// mode selection would, at `stage` when given. Throws halvo::app::ModeChoiceError, with
/// nothing started, for an unknown mode or a stage the mode does not have.
void startMatch(const std::string& modeName, std::optional<int> stage = std::nullopt);

}  // namespace halvo::window
