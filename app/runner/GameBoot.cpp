#include "app/runner/GameBoot.h"

#include "app/runner/GamePlatform.h"
#include "app/runner/ModeChoice.h"
#include "app/runner/RunnerScenes.h"
#include "app/runner/RunnerServices.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipSynth.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/RewardedAds.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Engine.h"
#include "game/currency/AdvertisementScreen.h"
#include "game/feedback/AudioManager.h"
#include "game/modes/Gamemode.h"
#include "game/persistence/GameConfig.h"
#include "game/shell/RootGamemodeServices.h"

namespace halvo::app {
namespace {

std::unique_ptr<Halvo::GamemodeServices> modesServices(PriceAnswers prices) {
    if (prices == PriceAnswers::Automatic)
        return std::make_unique<RunnerServices>();
    return std::make_unique<Halvo::RootGamemodeServices>();
}

void presentAdvertisements(engine::Engine& e) {
    if (auto* ads = dynamic_cast<engine::LocalRewardedAds*>(e.service<engine::RewardedAds>()))
        ads->setPresenter(
            Halvo::AdvertisementPresenter(e, Halvo::GameConfig::Of(e).adsCountdownSeconds));
}

}  // namespace

// What the game holds on its engine, released in reverse order before the engine goes.
class Game::Parts {
public:
    Parts(GamePlatform& platform, engine::Engine& engine, const GameStart& start)
        : engine_(engine),
          systems_(start.frontEnd.systems),
          sprites_(start.frontEnd.sprites),
          attached_(platform, engine),
          modes_(modesServices(start.prices)),
          installed_(engine, *modes_) {}
    ~Parts() {
        if (sprites_ && engine_.service<engine::SpriteLibrary>() == sprites_)
            engine_.setService<engine::SpriteLibrary>(nullptr);
    }
    Parts(const Parts&) = delete;
    Parts& operator=(const Parts&) = delete;

    const std::vector<engine::EngineSystem*>& systems() const { return systems_; }

private:
    engine::Engine& engine_;
    std::vector<engine::EngineSystem*> systems_;
    engine::SpriteLibrary* sprites_;
    AttachedPlatform attached_;
    std::unique_ptr<Halvo::GamemodeServices> modes_;
    ScopedGamemodeServices installed_;
};

Game::Game(GamePlatform& platform, const GameStart& start)
    : engine_(std::make_unique<engine::Engine>()),
      physics_(std::make_unique<engine::PhysicsWorld>(*engine_)),
      audio_(std::make_unique<engine::AudioSystem>(*engine_, start.frontEnd.soundDevice)) {
    engine::ClipSynth::addAll(audio_->clips());
    engine_->addSystem(audio_.get());
    for (engine::EngineSystem* system : start.frontEnd.systems)
        engine_->addSystem(system);
    // Pictures loaded while the game runs join the sprites the front-end draws.
    if (start.frontEnd.sprites)
        engine_->setService(start.frontEnd.sprites);
    parts_ = std::make_unique<Parts>(platform, *engine_, start);
    if (start.seed)
        engine_->random().reseed(*start.seed);
    registerRunnerScenes(*engine_);
    createRoot(*engine_);
    if (start.frontEnd.showsAdvertisements)
        presentAdvertisements(*engine_);
    Halvo::BuildAudioManager(*engine_, audio_->clips());
}

Game::~Game() {
    const std::vector<engine::EngineSystem*> systems = parts_->systems();
    parts_.reset();
    for (auto it = systems.rbegin(); it != systems.rend(); ++it)
        engine_->removeSystem(*it);
    engine_->removeSystem(audio_.get());
    audio_.reset();
    physics_.reset();
    engine_.reset();
}

void Game::openMainMenu() {
    engine_->loadScene("startmenu");
}

Halvo::Gamemode& Game::playMode(const std::string& name, std::optional<int> stage) {
    Halvo::Gamemode& mode = chooseMode(name, stage);
    mode.Play();
    return mode;
}

std::unique_ptr<Game> bootGame(GamePlatform& platform, const GameStart& start) {
    return std::make_unique<Game>(platform, start);
}

}  // namespace halvo::app
