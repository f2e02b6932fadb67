#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/shell/GameStates.h"

namespace Halvo {

class GameState;

/// Shows its objects while the application is in one of the listed states and hides them
/// otherwise, from the first state change after its start on.
class GameStateObjectEnabler : public engine::Component {
public:
    std::vector<GameStates> ActiveOn;
    std::vector<engine::Handle<engine::GameObject>> Objects;

    void start() override;
    void onDestroy() override;
    void StateCheck();

private:
    GameState* state_ = nullptr;
    engine::SubscriptionId subscription_ = 0;
};

}  // namespace Halvo
