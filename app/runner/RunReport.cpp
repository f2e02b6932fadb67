#include "app/runner/RunReport.h"

#include "engine/scene/Engine.h"
#include "game/match/GameplayManagerBase.h"
#include "game/modes/Gamemode.h"

namespace halvo::app {

RunReport::RunReport(const Halvo::Gamemode& mode) : mode_(Halvo::GameModesEnumName(mode.gameMode)) {
    // Read now because it names the stage about to be played; without stages it stays unset and is
    // reported as null.
    if (mode.hasStages)
        stage_ = mode.NextStage();
}

void RunReport::matchLoaded(const engine::Engine& engine) {
    match_ = engine.findObjectOfType<Halvo::GameplayManagerBase>();
}

void RunReport::observe() {
    if (const Halvo::GameplayManagerBase* match = match_.get()) {
        score_ = match->Score();
        lives_ = match->LifeCount();
    }
}

nlohmann::ordered_json RunReport::finish(const engine::Engine& engine,
                                         const RunCounters& counters) const {
    nlohmann::ordered_json j;
    j["mode"] = mode_;
    j["stage"] = stage_ ? nlohmann::ordered_json(*stage_) : nlohmann::ordered_json();
    j["outcome"] = !counters.success ? "running" : *counters.success ? "success" : "failure";
    // The score of the end event wins over the last one observed, then 0. Lives go the other way:
    // observed first, then the last event.
    j["score"] = counters.endScore.value_or(score_.value_or(0));
    j["lives"] = lives_ ? *lives_ : counters.lives.value_or(0);
    j["frames"] = engine.clock().frameCount();
    j["gameSeconds"] = engine.clock().time();
    j["spawned"] = counters.spawned;
    j["groupsRemoved"] = counters.groupsRemoved;
    j["livesLost"] = counters.livesLost;
    j["maxBpm"] = counters.maxBpm;
    return j;
}

}  // namespace halvo::app
