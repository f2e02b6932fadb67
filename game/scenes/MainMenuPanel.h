#pragma once

#include <map>
#include <string>

#include "engine/core/Handle.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace Halvo {

/// The main panel "Panel/Main" under `canvas`, in place: the game's name, the player's level
/// and balance, Play, the buttons "Menu/<id>" of the other panels, how to play, the social
/// service's screens, the benchmark and Quit.
using MenuPanelHandles = std::map<std::string, engine::Handle<engine::GameObject>>;
engine::GameObject& buildMainMenuPanel(engine::Engine& e, engine::GameObject& canvas,
                                       const MenuPanelHandles& panels);

}  // namespace Halvo
