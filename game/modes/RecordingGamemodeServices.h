#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/modes/GamemodeServices.h"

namespace Halvo {

/// Services that remember every call and answer from plain fields. Stands in until the game
/// installs the real ones; tests read the records and run the stored callbacks.
class RecordingGamemodeServices : public GamemodeServices {
public:
    struct AnalyticsCall {
        std::string eventName;
        AnalyticsParams params;
    };
    struct ScorePost {
        std::string leaderboardId;
        long long score = 0;
        std::function<void(bool)> done;
    };
    struct SpendQuery {
        int cost = 0;
        std::string prompt;
        std::function<void()> onSuccess, onFail, onNoEnoughMoney;
    };
    struct SpendCall {
        int cost = 0;
        std::string source;
    };

    // Answers.
    bool authenticated = false;
    bool googlePlayAllowed = true;
    /// Term texts are the key in brackets, so a test sees which term was used.
    bool bracketTerms = true;

    // Records.
    std::vector<std::string> loadedScenes;
    std::vector<AnalyticsCall> analytics;
    int rewardRuns = 0;
    std::vector<ModeUnlockReward> unlockRewards;
    std::vector<ScorePost> scorePosts;
    std::vector<std::string> informations;
    std::vector<Gamemode*> leaderboardsShown;
    std::vector<SpendQuery> spendQueries;
    std::vector<SpendCall> spends;
    std::vector<bool> benchmarkModes;

    void loadScene(const std::string& name) override { loadedScenes.push_back(name); }
    void sendAnalytics(const std::string& eventName, const AnalyticsParams& params) override;
    void runAllActiveRewards() override;
    void addUnlockReward(ModeUnlockReward reward) override;
    bool isAuthenticated() override { return authenticated; }
    bool isGooglePlayAllowed() override { return googlePlayAllowed; }
    void reportScore(const std::string& leaderboardId, long long score,
                     std::function<void(bool)> done) override;
    void showInformation(const std::string& text) override { informations.push_back(text); }
    void showLeaderboard(Gamemode& mode) override { leaderboardsShown.push_back(&mode); }
    std::string term(const std::string& key) override;
    std::string namedValue(int amount, const std::string& colour) override;
    void querySpend(int cost, const std::string& prompt, std::function<void()> onSuccess,
                    std::function<void()> onFail, std::function<void()> onNoEnoughMoney) override;
    void spend(int cost, const std::string& sourceForAnalytics) override;
    void setBenchmarkMode(bool on) override { benchmarkModes.push_back(on); }

    /// Called by every runAllActiveRewards, so a test can play the rewards it owns.
    std::function<void()> onRunAllActiveRewards;
};

}  // namespace Halvo
