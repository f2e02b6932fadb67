#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace Halvo {

/// Fills the daily goals panel: the day's cumulative goal and two challenges with what each
/// pays and whether it is done, the bonus for all three, and the time until the next day.
void buildDailyPanel(engine::Engine& e, engine::GameObject& panel);

}  // namespace Halvo
