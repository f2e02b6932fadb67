/*
 * Keeps a button's interactable flag equal to the root object's service state, by subscribing to
 * its change event while enabled and reading the state afresh each time.
 */
#include "game/ui/ButtonEnableOnGooglePlayGames.h"

#include "engine/ui/Button.h"
#include "game/shell/GameManager.h"

namespace Halvo {

void ButtonEnableOnGooglePlayGames::onEnable() {
    if (GameManager* root = GameManager::instance)
        subscription_ = root->onGooglePlayGamesStateChanges.add([this] { refreshState(); });
    // Changes made while disabled raised no call here, so the state is read once now.
    refreshState();
}

void ButtonEnableOnGooglePlayGames::onDisable() {
    if (GameManager* root = GameManager::instance)
        root->onGooglePlayGamesStateChanges.remove(subscription_);
    subscription_ = 0;
}

void ButtonEnableOnGooglePlayGames::refreshState() {
    if (button)
        button->interactable =
            GameManager::instance && GameManager::instance->isGooglePlayGamesActive;
}

}  // namespace Halvo
