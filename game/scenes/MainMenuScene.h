#pragma once

namespace engine {
class Engine;
}

namespace Halvo {

/// Builds the main menu into `e`: a camera and a canvas with the main panel, the panels it
/// opens, the how-to-play overlay (handed to the root) and, until the player acknowledged it,
/// the privacy notice.
void buildMainMenuScene(engine::Engine& e);

/// Registers the scene "startmenu" with the engine.
void registerMainMenuScene(engine::Engine& e);

}  // namespace Halvo
