#pragma once

#include "engine/scene/Engine.h"

namespace halvo::app {

/// Registers the three scenes a match needs: the game's "gameplay" and "gameover", and an empty
/// "startmenu", which has no builder, so a run still goes from start to end. A scene already
/// registered under one of those names is kept.
void registerRunnerScenes(engine::Engine& engine);

/// Creates the root object (the GameManager, which builds the catalogues) and keeps it across
/// scene loads.
void createRoot(engine::Engine& engine);

}  // namespace halvo::app
