/*
 * Sets up what a windowed run needs beside its scenes: the game manager and online dialogs, then
 * the advertisement presenter, then the audio manager with its two sources. The cast gives null
 * for a missing ads service or another implementation, and then no presenter is set.
 */
#include "app/window/WindowFeedback.h"

#include <memory>

#include "app/window/WindowApp.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/RewardedAds.h"
#include "engine/scene/Engine.h"
#include "game/currency/AdvertisementScreen.h"
#include "game/feedback/AudioManager.h"
#include "game/feedback/FeedbackServices.h"
#include "game/online/OnlineDialogs.h"
#include "game/persistence/GameConfig.h"
#include "game/shell/GameManager.h"

namespace halvo::window {

void installFeedback(WindowContext& ctx) {
    engine::Engine& e = ctx.engine;
    e.createObject("GameManager")->addComponent<Halvo::GameManager>();
    Halvo::BuildOnlineDialogs(e);
    // The window shows each simulated advertisement full screen; headless answers at once.
    if (auto* ads = dynamic_cast<engine::LocalRewardedAds*>(e.service<engine::RewardedAds>()))
        ads->setPresenter(
            Halvo::AdvertisementPresenter(e, Halvo::GameConfig::Current().adsCountdownSeconds));

    engine::GameObject* o = e.createObject("AudioManager");
    // Both source fields are assigned inside this construction bracket. The clips follow it, and
    // MusicPlaying is read only after useClips has run, so keep that order.
    e.beginConstruction();
    auto* manager = o->addComponent<Halvo::AudioManager>();
    manager->efxSource = o->addComponent<engine::AudioSource>();
    manager->musicSource = o->addComponent<engine::AudioSource>();
    manager->musicSource->setLoop(true);
    manager->musicSource->setVolume(0.6f);
    e.endConstruction();
    manager->useClips(ctx.audio.clips());
    manager->SetAsMusic(manager->MusicPlaying);
}

}  // namespace halvo::window
