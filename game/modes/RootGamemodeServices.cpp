/*
 * Passes the modes' service calls on to the running game while keeping the base class's records.
 * Most overrides record first and act second, so a call is on record even when there is no engine
 * or root object to act on it; addUnlockReward works the other way round.
 */
#include "game/modes/RootGamemodeServices.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "game/progression/Reward.h"
#include "game/progression/RewardCatalogue.h"
#include "game/shell/GameManager.h"
#include "game/ui/Terms.h"

namespace Halvo {

void RootGamemodeServices::loadScene(const std::string& name) {
    RecordingGamemodeServices::loadScene(name);
    if (auto* engine = engine::Engine::current())
        engine->loadScene(name);
    else
        engine::Log::error("Gamemode: no engine to load the scene {}", name);
}

void RootGamemodeServices::sendAnalytics(const std::string& eventName,
                                         const AnalyticsParams& params) {
    RecordingGamemodeServices::sendAnalytics(eventName, params);
    // Without the root object the event stays in the record only, and matchServiceRefs is not
    // touched.
    if (!GameManager::instance)
        return;
    matchServiceRefs().analytics->Send(eventName, params);
}

void RootGamemodeServices::showInformation(const std::string& text) {
    RecordingGamemodeServices::showInformation(text);
    if (GameManager::instance)
        matchServiceRefs().dialogs->Information(text, "", "");
}

void RootGamemodeServices::setBenchmarkMode(bool on) {
    RecordingGamemodeServices::setBenchmarkMode(on);
    if (GameManager::instance)
        GameManager::instance->BenchmarkMode(on);
}

std::string RootGamemodeServices::term(const std::string& key) {
    // The base class is not asked, so bracketTerms has no effect here.
    return Terms::Text(key);
}

void RootGamemodeServices::runAllActiveRewards() {
    RecordingGamemodeServices::runAllActiveRewards();
    Reward::runAllActives();
}

void RootGamemodeServices::addUnlockReward(ModeUnlockReward reward) {
    // The catalogue checks the pair first: a refused reward is not recorded either.
    AddModeUnlockReward(reward);
    // The move has to come last, because the catalogue call above still needs the reward's
    // contents.
    RecordingGamemodeServices::addUnlockReward(std::move(reward));
}

}  // namespace Halvo
