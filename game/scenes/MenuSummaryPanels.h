#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace Halvo {

/// The achievement score and the count of unlocked achievements.
void buildAchievementsSummary(engine::Engine& e, engine::GameObject& panel);
/// How many rewards are owned out of those revealed.
void buildRewardsSummary(engine::Engine& e, engine::GameObject& panel);

}  // namespace Halvo
