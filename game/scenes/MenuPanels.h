#pragma once

#include <string>
#include <vector>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace Halvo {

class MenuSlide;

/// Fills a panel stretched over the 540 x 960 canvas, below its top 140 units.
using PanelFiller = void (*)(engine::Engine& e, engine::GameObject& panel);

/// One panel of the main menu besides the main one: its object name (tapped by the menu
/// button "Menu/<id>"), its title's term key and what fills it.
struct MenuPanelSpec {
    std::string id;
    std::string titleKey;
    PanelFiller fill = nullptr;
};

/// The panels the main menu opens, in the order their buttons appear.
const std::vector<MenuPanelSpec>& menuPanels();

/// A panel "Panel/<id>" under `canvas`: stretched over it, out of view, with its group, its
/// title and its Back button "Back/<id>"; hidden when the scene starts.
MenuSlide& buildMenuPanel(engine::Engine& e, engine::GameObject& canvas, const MenuPanelSpec& spec);

}  // namespace Halvo
