#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/runner/RunTrace.h"
#include "engine/core/Handle.h"

namespace engine {
class Engine;
}
namespace Halvo {
class Gamemode;
class GameplayManagerBase;
}  // namespace Halvo

namespace halvo::app {

/// The runner's closing summary: which mode and stage ran, how it ended and what happened.
class RunReport {
public:
    /// Takes the mode's name and the stage it is about to play (none for an arcade mode).
    explicit RunReport(const Halvo::Gamemode& mode);

    /// Called when a match scene has been loaded: finds its controller once.
    void matchLoaded(const engine::Engine& engine);
    /// Called after every frame: remembers the match's score and lives while it exists.
    void observe();
    /// One object: mode, stage, outcome (success, failure or running), score, lives, frames,
    /// gameSeconds, spawned, groupsRemoved, livesLost, maxBpm.
    nlohmann::ordered_json finish(const engine::Engine& engine, const RunCounters& counters) const;

private:
    std::string mode_;
    std::optional<int> stage_;
    std::optional<int> score_;
    std::optional<int> lives_;
    engine::Handle<Halvo::GameplayManagerBase> match_;
};

}  // namespace halvo::app
