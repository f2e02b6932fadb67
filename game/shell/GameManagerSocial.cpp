#include <iostream>
#include "engine/core/Log.h"
#include "engine/platform/SocialService.h"
#include "game/persistence/FrameStamp.h"
#include "game/persistence/GPG_CloudSaveSystem.h"
#include "game/persistence/GameSettings.h"
#include "game/persistence/SaveManager.h"
#include "game/progression/Achievement.h"
#include "game/services/Services.h"
#include "game/shell/GameManager.h"
#include "game/ui/ConfirmBox.h"
#include "game/ui/MessageAlert.h"
#include "game/ui/Terms.h"

namespace Halvo {

void GameManager::SocialServiceActivate() {
    engine::SocialService* social = engine().service<engine::SocialService>();
    const bool signedIn = social && social->authenticated();
    if (signedIn || !GameSettings::isSocialServiceAllowed) {
        engine::Log::message("{} SocialService won't activate... Authenticated: {} ;GPGactive: {}",
                             FrameStamp::prefix(), signedIn, isGooglePlayGamesActive);
        return;
    }
    engine::Log::message("{} GPG... Calling GooglePlayGamesActivate", FrameStamp::prefix());
    GooglePlayGamesActivate(true);
}

void GameManager::GooglePlayGamesActivate(bool on) {
    engine::SocialService* social = engine().service<engine::SocialService>();
    if (!social || !social->supported())
        return;
    if (!on) {
        social->signOut();
        isGooglePlayGamesActive = false;
        onGooglePlayGamesStateChanges.invoke();
        return;
    }
    try {
        engine::Log::message("{} GPG... Trying to Authenticate", FrameStamp::prefix());
        social->authenticate(
            [this](bool ok, const std::string& error) { onAuthenticated(ok, error); });
    } catch (const std::exception& e) {
        engine::Log::error("{} GPG... {}", FrameStamp::prefix(), e.what());
        // The failure's own text is for the log; the player reads it in their language.
        std::cerr << "halvo: the social games service failed: " << e.what() << '\n';
        MessageAlert::Add(Terms::Format("social/Error", {Terms::Text("social/SignInFailed")}),
                          MessageAlert::AlertType::Error);
    }
}

void GameManager::onAuthenticated(bool ok, const std::string& error) {
    if (!ok) {
        engine::Log::message("{} GPG... Authentication failed! {}", FrameStamp::prefix(), error);
        return;
    }
    engine::Log::message("{} GPG... Authenticated", FrameStamp::prefix());
    isGooglePlayGamesActive = true;
    // The cloud system is set before the sync is requested, and the event comes last, so listeners
    // run after both syncs have been called.
    SaveManager::CloudSaveSystem = &GPG_CloudSaveSystem::Instance();
    SaveManager::SyncLocalWithCloud();
    Achievement::SyncWithSocialService();
    onGooglePlayGamesStateChanges.invoke();
}

void GameManager::SocialServiceAllowedChanged(bool on) {
    engine::SocialService* social = engine().service<engine::SocialService>();
    if (on && (!social || !social->supported())) {
        ConfirmBox::Information(Terms::Text("social/NotInstalled"));
        return;
    }
    GooglePlayGamesActivate(on);
}

}  // namespace Halvo
