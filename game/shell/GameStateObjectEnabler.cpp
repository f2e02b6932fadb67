#include "game/shell/GameStateObjectEnabler.h"

#include "game/shell/GameManager.h"
#include "game/shell/GameState.h"

namespace Halvo {

void GameStateObjectEnabler::start() {
    if (!GameManager::instance || !GameManager::instance->State)
        return;
    state_ = GameManager::instance->State.get();
    subscription_ = state_->OnStateChange.add([this] { StateCheck(); });
}

void GameStateObjectEnabler::onDestroy() {
    // The state machine outlives every scene: leave no handler behind.
    if (state_ && GameManager::instance && GameManager::instance->State.get() == state_)
        state_->OnStateChange.remove(subscription_);
    state_ = nullptr;
}

void GameStateObjectEnabler::StateCheck() {
    if (!state_)
        return;
    const bool show = state_->IsCurrentState(std::span<const GameStates>(ActiveOn));
    for (auto& o : Objects) {
        if (o)
            o->setActive(show);  // empty or destroyed slots are skipped
    }
}

}  // namespace Halvo
