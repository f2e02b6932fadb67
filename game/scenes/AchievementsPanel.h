#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace Halvo {

/// Fills `panel` (stretched over the 540 x 960 canvas; keep the top 140 units free) with the
/// achievements page: the score "Achievements/Score" with its gauge, and the list
/// "Achievements/List" whose lines are named "Achievements/<id>-<rank>".
void buildAchievementsPanel(engine::Engine& e, engine::GameObject& panel);

}  // namespace Halvo
