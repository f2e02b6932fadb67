#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace Halvo {

/// Fills `panel` (stretched over the 540 x 960 canvas; keep the top 140 units free) with a
/// line asking for a language and a scrolling list of one button per language, each named
/// "Language/<code>" and showing the language's own name; the current one is highlighted.
void buildLanguagePanel(engine::Engine& e, engine::GameObject& panel);

}  // namespace Halvo
