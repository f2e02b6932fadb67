#include "game/shell/RootGamemodeServices.h"

#include "engine/core/Log.h"
#include "engine/platform/SocialService.h"
#include "engine/scene/Engine.h"
#include "game/currency/IapMoney.h"
#include "game/online/PersistentLeaderboard.h"
#include "game/persistence/GameSettings.h"
#include "game/progression/Reward.h"
#include "game/progression/RewardCatalogue.h"
#include "game/services/LeaderboardWindow.h"
#include "game/services/Services.h"
#include "game/shell/GameManager.h"
#include "game/ui/Terms.h"

namespace Halvo {

void RootGamemodeServices::loadScene(const std::string& name) {
    if (auto* engine = engine::Engine::current())
        engine->loadScene(name);
    else
        engine::Log::error("Gamemode: no engine to load the scene {}", name);
}

void RootGamemodeServices::sendAnalytics(const std::string& eventName,
                                         const AnalyticsParams& params) {
    if (!GameManager::instance)
        return;
    matchServiceRefs().analytics->Send(eventName, params);
}

void RootGamemodeServices::showInformation(const std::string& text) {
    if (GameManager::instance)
        matchServiceRefs().dialogs->Information(text, "", "");
}

void RootGamemodeServices::setBenchmarkMode(bool on) {
    if (GameManager::instance)
        GameManager::instance->BenchmarkMode(on);
}

std::string RootGamemodeServices::term(const std::string& key) {
    return Terms::Text(key);
}

void RootGamemodeServices::runAllActiveRewards() {
    Reward::runAllActives();
}

void RootGamemodeServices::addUnlockReward(ModeUnlockReward reward) {
    // The catalogue checks the pair first: a refused reward is not recorded either.
    AddModeUnlockReward(reward);
}

// With no social service registered the player counts as signed out.
bool RootGamemodeServices::isAuthenticated() {
    engine::SocialService* social = Service<engine::SocialService>();
    return social && social->authenticated();
}

// Both parts must hold. Registration is tested first, so a setting that is not registered yet
// answers false without its value being read.
bool RootGamemodeServices::isGooglePlayAllowed() {
    return SavedSettings::Instance().IsRegistered(
               settingName(SettingsBoolEnum::isGooglePlayAllowed)) &&
           GameSettings::isSocialServiceAllowed;
}

void RootGamemodeServices::reportScore(const std::string& leaderboardId, long long score,
                                       std::function<void(bool)> done) {
    engine::SocialService* social = Service<engine::SocialService>();
    if (!social) {
        if (done)
            done(false);
        return;
    }
    social->reportScore(leaderboardId, score, [done](engine::SocialStatus status) {
        if (done)
            done(status == engine::SocialStatus::Success);
    });
}

std::string RootGamemodeServices::namedValue(int amount, const std::string& colour) {
    return IapMoney::GetNamedValue(amount, colour);
}

void RootGamemodeServices::querySpend(int cost, const std::string& prompt,
                                      std::function<void()> onSuccess, std::function<void()> onFail,
                                      std::function<void()> onNoEnoughMoney) {
    IapMoney::Instance().QuerySpend(cost, prompt, std::move(onSuccess), std::move(onFail),
                                    std::move(onNoEnoughMoney));
}

void RootGamemodeServices::spend(int cost, const std::string& sourceForAnalytics) {
    IapMoney::Instance().Spend(cost, sourceForAnalytics);
}

void RootGamemodeServices::showLeaderboard(Gamemode& mode) {
    // The window is made in the scene the first time it is asked for there.
    if (!PersistentLeaderboard::instance) {
        engine::Engine* engine = engine::Engine::current();
        if (auto* maker = engine ? engine->service<LeaderboardWindowMaker>() : nullptr)
            maker->makeIn(*engine);
    }
    PersistentLeaderboard::DisplayLeaderboard(&mode);
}

}  // namespace Halvo
