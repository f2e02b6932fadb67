#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace Halvo {

/// Today's goals under the pause panel's box, on the pause layer `layer`: each goal with how
/// far this day has come (a challenge's progress shows only here, in a match), rebuilt each
/// time the pause opens. Named "Hud/DailyGoals".
void buildPauseDailyGoals(engine::Engine& e, engine::GameObject& layer);

}  // namespace Halvo
