#pragma once

#include <memory>

#include "game/persistence/GameSettings.h"
#include "game/progression/IAchievementReporter.h"
#include "game/services/GameServices.h"

namespace engine {
class Engine;
}

namespace Halvo {

class GameManager;
class MatchHandOff;
class XpManager;

/// The real outward services of the running game: analytics into the data folder, save
/// requests to the save manager, the dialog, the audio manager, the screen effects and the
/// experience manager.
GameServices makeRootServices(engine::Engine& engine, std::shared_ptr<XpManager> xp);

/// Drops from `services` every kind that `engine` already has registered (a test's double
/// stays in charge of that kind).
void keepRegisteredServices(const engine::Engine& engine, GameServices& services);

/// The achievements' reports to the social games service, allowed by the player's setting.
std::unique_ptr<IAchievementReporter> makeAchievementReporter(const engine::Engine& engine);

/// The match's hand-off of the running game: the mode entries bound to the current mode, the
/// vibration asked of the player's setting, the tutorial's end kept in its setting.
std::unique_ptr<MatchHandOff> makeMatchHandOff();

/// What the settings do on a change, through the root object and the engine.
SettingsReactions rootSettingsReactions(GameManager& root);

}  // namespace Halvo
