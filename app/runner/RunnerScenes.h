#pragma once

#include "engine/scene/Engine.h"

namespace halvo::app {

/// Registers the game's three scenes: "startmenu", "gameplay" and "gameover". A scene already
/// registered under one of those names is kept.
void registerRunnerScenes(engine::Engine& engine);

/// Creates the root object (the GameManager, which builds the catalogues) and keeps it across
/// scene loads.
void createRoot(engine::Engine& engine);

/// Starts the game as a player sees it: the three scenes, the root object, then the main menu.
void startGame(engine::Engine& engine);

}  // namespace halvo::app
