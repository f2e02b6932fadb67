/*
 * Builds a complete headless game in the constructor, lets the caller tick it frame by frame, and
 * takes it apart in a set order. The session owns every part except the mode, which it only points
 * to. Each session gets its own temporary data folder, so runs share no saved data through it.
 */
#include "bench/MatchSession.h"

#include "app/runner/Autoplayer.h"
#include "app/runner/GamePlatform.h"
#include "app/runner/ModeChoice.h"
#include "app/runner/Options.h"
#include "app/runner/RunnerScenes.h"
#include "app/runner/RunnerServices.h"
#include "bench/ChildProcess.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Engine.h"
#include "game/match/MatchTrace.h"
#include "game/modes/Gamemode.h"

namespace bench {

MatchSession::MatchSession(const std::string& mode, std::uint32_t seed, bool autoplay)
    : dataFolder_(freshTempFolder()) {
    halvo::app::Options options;
    options.headless = true;
    options.dataDir = dataFolder_.string();
    platform_ = std::make_unique<halvo::app::GamePlatform>(options);
    engine_ = std::make_unique<engine::Engine>();
    physics_ = std::make_unique<engine::PhysicsWorld>(*engine_);
    // Seeded before the scenes, root and mode are set up, so whatever they draw from this
    // generator follows from the seed.
    engine_->random().reseed(seed);
    if (autoplay) {
        input_ = std::make_unique<halvo::app::Autoplayer>(seed, engine_->input().screenSize());
        engine_->input().setSource(input_.get());
    }
    services_ = std::make_unique<halvo::app::RunnerServices>();
    installed_ = std::make_unique<halvo::app::ScopedGamemodeServices>(*engine_, *services_);
    halvo::app::registerRunnerScenes(*engine_);
    halvo::app::createRoot(*engine_);
    mode_ = &halvo::app::chooseMode(mode, std::nullopt);
    mode_->Play();
}

MatchSession::~MatchSession() {
    // The engine was given plain pointers to input_ and trace_; both are detached before anything
    // is torn down.
    engine_->input().setSource(nullptr);
    engine_->setService<Halvo::MatchTrace>(nullptr);
    // The same order as the runner: physics before the engine, the services after both.
    physics_.reset();
    engine_.reset();
    // installed_ was built on *services_, so it has to go first.
    installed_.reset();
    services_.reset();
    platform_.reset();
    // The error_code overload reports a failed removal here instead of throwing out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder_, ignored);
}

void MatchSession::frame() {
    engine_->tick(kFrameSeconds);
}

bool MatchSession::inMatch() const {
    return engine_->currentScene() == "gameplay";
}

void MatchSession::playAgain() {
    mode_->Play();
}

void MatchSession::countSpawns() {
    // The callback captures `this`, which stays valid because a session cannot be copied or moved.
    // The count runs on across playAgain.
    trace_ = std::make_unique<Halvo::MatchTrace>(
        [this](const std::string& kind, const nlohmann::ordered_json&) {
            if (kind == "spawn")
                ++spawned_;
        });
    engine_->setService<Halvo::MatchTrace>(trace_.get());
}

}  // namespace bench
