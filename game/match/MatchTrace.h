#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {
class Engine;
}

namespace Halvo {

/// Where the match reports what happens on the board (spawns, landings, merges, removals, lives,
/// tempo, slow motion, the end). The runner registers one as an engine service and writes the
/// events out; without it, reporting costs nothing.
class MatchTrace {
public:
    /// Receives the event kind and its fields in the order they were given.
    using Sink = std::function<void(const std::string& kind, const nlohmann::ordered_json& fields)>;

    explicit MatchTrace(Sink sink) : sink_(std::move(sink)) {}

    void emit(const std::string& kind, const nlohmann::ordered_json& fields) const {
        if (sink_)
            sink_(kind, fields);
    }

private:
    Sink sink_;
};

/// Reports an event to the trace of the current engine, if it has one.
void traceMatchEvent(const std::string& kind, const nlohmann::ordered_json& fields = {});

/// True when the current engine has a trace (to skip building costly fields).
bool matchTraceEnabled();

}  // namespace Halvo
