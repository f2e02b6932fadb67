#pragma once

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/match/MatchTrace.h"

namespace engine {
class Engine;
}

namespace halvo::app {

/// What the runner learns from the match's events.
struct RunCounters {
    long spawned = 0;
    long groupsRemoved = 0;
    long livesLost = 0;
    nlohmann::ordered_json maxBpm = 0;  ///< kept as the events give it (whole or not)
    std::optional<int> lives;           ///< from the last "life" event
    std::optional<bool> success;        ///< from the "end" event
    std::optional<int> endScore;
    std::vector<std::array<int, 2>> elements;  ///< colour and value of every spawn, in order
};

/// The runner's match trace: counts the events for the report and, when given a stream,
/// writes each as one JSON line that starts with the frame "f" and the game time "t", then
/// "kind" and the event's own fields.
class RunTrace {
public:
    /// `out` may be null (count only).
    RunTrace(const engine::Engine& engine, std::ostream* out);

    /// The lives the match starts with: the baseline that lost lives are counted from.
    void setLivesAtStart(int lives) { previousLives_ = lives; }

    /// The trace to register as the engine's MatchTrace service.
    Halvo::MatchTrace& service() { return trace_; }
    const RunCounters& counters() const { return counters_; }
    /// Game time of the "end" event, if there was one.
    std::optional<double> endTime() const { return endTime_; }

private:
    void record(const std::string& kind, const nlohmann::ordered_json& fields);
    void count(const std::string& kind, const nlohmann::ordered_json& fields);

    const engine::Engine& engine_;
    std::ostream* out_;
    int previousLives_ = 0;
    RunCounters counters_;
    std::optional<double> endTime_;
    Halvo::MatchTrace trace_;
};

}  // namespace halvo::app
