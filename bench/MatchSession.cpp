#include "bench/MatchSession.h"

#include "app/runner/Autoplayer.h"
#include "app/runner/GameBoot.h"
#include "app/runner/GamePlatform.h"
#include "app/runner/Options.h"
#include "bench/ChildProcess.h"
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
    // The match a player's start gives: the same boot, the platform attached, the real save.
    halvo::app::GameStart start;
    start.seed = seed;
    start.prices = halvo::app::PriceAnswers::Automatic;
    game_ = halvo::app::bootGame(*platform_, start);
    if (autoplay) {
        input_ = std::make_unique<halvo::app::Autoplayer>(seed, engine().input().screenSize());
        engine().input().setSource(input_.get());
    }
    mode_ = &game_->playMode(mode, std::nullopt);
}

MatchSession::~MatchSession() {
    engine().input().setSource(nullptr);
    engine().setService<Halvo::MatchTrace>(nullptr);
    game_.reset();
    platform_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder_, ignored);
}

void MatchSession::frame() {
    engine().tick(kFrameSeconds);
}

bool MatchSession::inMatch() const {
    return game_->engine().currentScene() == "gameplay";
}

void MatchSession::playAgain() {
    mode_->Play();
}

void MatchSession::countSpawns() {
    trace_ = std::make_unique<Halvo::MatchTrace>(
        [this](const std::string& kind, const nlohmann::ordered_json&) {
            if (kind == "spawn")
                ++spawned_;
        });
    engine().setService<Halvo::MatchTrace>(trace_.get());
}

}  // namespace bench
