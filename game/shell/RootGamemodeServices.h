#pragma once

#include "game/modes/GamemodeServices.h"

namespace Halvo {

/// The modes' services in the running game: scene loads go to the current engine, analytics
/// and the information box to the registered services, the benchmark flag to the root, terms
/// to the localisation, rewards to the reward catalogue, prices to the currency account and
/// scores to the social games service, the leaderboard to its window.
class RootGamemodeServices : public GamemodeServices {
public:
    void loadScene(const std::string& name) override;
    void sendAnalytics(const std::string& eventName, const AnalyticsParams& params) override;
    void showInformation(const std::string& text) override;
    void setBenchmarkMode(bool on) override;
    std::string term(const std::string& key) override;
    void runAllActiveRewards() override;
    void addUnlockReward(ModeUnlockReward reward) override;
    bool isAuthenticated() override;
    bool isGooglePlayAllowed() override;
    void reportScore(const std::string& leaderboardId, long long score,
                     std::function<void(bool)> done) override;
    std::string namedValue(int amount, const std::string& colour) override;
    void querySpend(int cost, const std::string& prompt, std::function<void()> onSuccess,
                    std::function<void()> onFail, std::function<void()> onNoEnoughMoney) override;
    void spend(int cost, const std::string& sourceForAnalytics) override;
    /// Opens the leaderboard window of the current scene on the mode.
    void showLeaderboard(Gamemode& mode) override;
};

}  // namespace Halvo
