#include "engine/core/Log.h"
#include "game/persistence/FrameStamp.h"
#include "game/persistence/GameSettings.h"
#include "game/shell/GameManager.h"

namespace Halvo {

void GameManager::SocialServiceActivate() {
    const bool signedIn = isGooglePlayGamesActive;
    if (signedIn || !GameSettings::isSocialServiceAllowed) {
        engine::Log::message("{} SocialService won't activate... Authenticated: {} ;GPGactive: {}",
                             FrameStamp::prefix(), signedIn, isGooglePlayGamesActive);
        return;
    }
    engine::Log::message("{} GPG... Calling GooglePlayGamesActivate", FrameStamp::prefix());
    GooglePlayGamesActivate(true);
}

void GameManager::GooglePlayGamesActivate(bool on) {
    (void)on;
}

void GameManager::onAuthenticated(bool ok, const std::string& error) {
    (void)ok;
    (void)error;
}

}  // namespace Halvo
