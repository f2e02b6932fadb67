/*
 * Looks the trace up again at each call, so events go to the engine current at that moment and are
 * dropped without one.
 */
#include "game/match/MatchTrace.h"

#include "engine/scene/Engine.h"

namespace Halvo {

namespace {
const MatchTrace* currentTrace() {
    auto* engine = engine::Engine::current();
    return engine ? engine->service<MatchTrace>() : nullptr;
}
}  // namespace

void traceMatchEvent(const std::string& kind, const nlohmann::ordered_json& fields) {
    if (const auto* trace = currentTrace())
        trace->emit(kind, fields);
}

bool matchTraceEnabled() {
    return currentTrace() != nullptr;
}

}  // namespace Halvo
