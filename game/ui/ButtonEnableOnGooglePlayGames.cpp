#include "game/ui/ButtonEnableOnGooglePlayGames.h"

#include "engine/ui/Button.h"
#include "game/services/AppRoot.h"
#include "game/services/Services.h"

namespace Halvo {

void ButtonEnableOnGooglePlayGames::onEnable() {
    if (IAppRoot* root = engine().service<IAppRoot>())
        subscription_ = root->GooglePlayGamesStateChanges().add([this] { refreshState(); });
    refreshState();
}

void ButtonEnableOnGooglePlayGames::onDisable() {
    if (IAppRoot* root = engine().service<IAppRoot>())
        root->GooglePlayGamesStateChanges().remove(subscription_);
    subscription_ = 0;
}

void ButtonEnableOnGooglePlayGames::refreshState() {
    if (button)
        button->interactable =
            engine().service<IAppRoot>() && engine().service<IAppRoot>()->IsGooglePlayGamesActive();
}

}  // namespace Halvo
