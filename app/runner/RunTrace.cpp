/*
 * Receives the match's events through the callback given to trace_, updates the counters and
 * optionally writes each event as a JSON line. The counters feed the run's report.
 */
#include "app/runner/RunTrace.h"

#include <algorithm>

#include "engine/scene/Engine.h"

namespace halvo::app {
namespace {

// Returns the fallback when the field is absent or not a number; a fraction is cut to an int.
int intField(const nlohmann::ordered_json& fields, const char* name, int fallback) {
    auto it = fields.find(name);
    return it != fields.end() && it->is_number() ? it->get<int>() : fallback;
}

}  // namespace

// The callback captures this, so the object must stay at its address while its service is in use,
// and the engine must outlive it.
RunTrace::RunTrace(const engine::Engine& engine, std::ostream* out)
    : engine_(engine),
      out_(out),
      trace_([this](const std::string& kind, const nlohmann::ordered_json& fields) {
          record(kind, fields);
      }) {}

void RunTrace::record(const std::string& kind, const nlohmann::ordered_json& fields) {
    // Counting comes before the stream check, so the counters work without an output.
    count(kind, fields);
    if (!out_)
        return;
    nlohmann::ordered_json line;
    line["f"] = engine_.clock().frameCount();
    line["t"] = engine_.clock().time();
    line["kind"] = kind;
    if (fields.is_object()) {
        for (const auto& [key, value] : fields.items())
            line[key] = value;
    }
    *out_ << line.dump() << '\n';
}

void RunTrace::count(const std::string& kind, const nlohmann::ordered_json& fields) {
    if (kind == "spawn") {
        ++counters_.spawned;
        counters_.elements.push_back(
            {intField(fields, "color", -1), intField(fields, "value", -1)});
    } else if (kind == "remove") {
        ++counters_.groupsRemoved;
    } else if (kind == "life") {
        // With 3 lives before, an event with 2 adds one loss; a later 3 adds none but becomes the
        // new baseline. setLivesAtStart has to come before the first such event, or the baseline
        // is 0 and that loss goes uncounted.
        const int lives = intField(fields, "lives", previousLives_);
        counters_.livesLost += std::max(0, previousLives_ - lives);
        previousLives_ = lives;
        counters_.lives = lives;
    } else if (kind == "bpm") {
        auto it = fields.find("bpm");
        if (it != fields.end() && it->is_number() &&
            it->get<double>() > counters_.maxBpm.get<double>())
            counters_.maxBpm = *it;
    } else if (kind == "end" && !counters_.success) {
        // Just the first end event is taken; a missing or non-boolean "success" counts as failure.
        auto it = fields.find("success");
        counters_.success = it != fields.end() && it->is_boolean() && it->get<bool>();
        counters_.endScore = intField(fields, "score", 0);
        endTime_ = engine_.clock().time();
    }
}

}  // namespace halvo::app
