#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace Halvo {

/// Fills `panel` (stretched over the 540 x 960 canvas; keep the top 140 units free) with the
/// rewards page: the owned/revealed counter "Rewards/Counter" with its new marker
/// "Rewards/New", and the list "Rewards/List" of the revealed rewards by series. A reward's
/// line is "Rewards/<id>-<rank>", its buy button "Rewards/<id>-<rank>/Buy" and its on/off
/// switch "Rewards/<id>-<rank>/Toggle".
void buildRewardsPanel(engine::Engine& e, engine::GameObject& panel);

}  // namespace Halvo
