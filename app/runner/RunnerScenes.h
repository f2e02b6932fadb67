#pragma once

#include "engine/scene/Engine.h"

namespace halvo::app {

/// Registers the three scenes a match needs ("startmenu", "gameplay", "gameover"). A name the
/// game has no builder for yet gets an empty scene, so a run still goes from start to end.
void registerRunnerScenes(engine::Engine& engine);

/// Creates the root object (the GameManager, which builds the catalogues) and keeps it across
/// scene loads.
void createRoot(engine::Engine& engine);

}  // namespace halvo::app
