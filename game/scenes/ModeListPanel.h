#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace Halvo {

/// Fills `panel` (stretched over the 540 x 960 canvas; keep the top 140 units free) with the
/// mode list, which fills itself each time the panel is shown.
void buildModeListPanel(engine::Engine& e, engine::GameObject& panel);

}  // namespace Halvo
