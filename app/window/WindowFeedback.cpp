#include "app/window/WindowFeedback.h"

#include <memory>

#include "app/window/WindowApp.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/Engine.h"
#include "game/feedback/AudioManager.h"
#include "game/feedback/FeedbackServices.h"
#include "game/shell/GameManager.h"

namespace halvo::window {

void installFeedback(WindowContext& ctx) {
    engine::Engine& e = ctx.engine;
    e.createObject("GameManager")->addComponent<Halvo::GameManager>();

    engine::GameObject* o = e.createObject("AudioManager");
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
