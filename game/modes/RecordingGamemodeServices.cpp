/*
 * Answers the modes' service calls without doing their work. Calls that report or request
 * something are appended to lists or counted, callbacks for scores and spending are kept instead
 * of run, and text calls return a string made from their arguments.
 */
#include "game/modes/RecordingGamemodeServices.h"

namespace Halvo {

void RecordingGamemodeServices::sendAnalytics(const std::string& eventName,
                                              const AnalyticsParams& params) {
    analytics.push_back({eventName, params});
}

void RecordingGamemodeServices::runAllActiveRewards() {
    // Counted before the hook runs, so the hook already sees its own run in rewardRuns.
    ++rewardRuns;
    if (onRunAllActiveRewards)
        onRunAllActiveRewards();
}

void RecordingGamemodeServices::addUnlockReward(ModeUnlockReward reward) {
    unlockRewards.push_back(std::move(reward));
}

void RecordingGamemodeServices::reportScore(const std::string& leaderboardId, long long score,
                                            std::function<void(bool)> done) {
    // The callback is moved into the record and waits there until the record's reader calls it
    // with true or false.
    scorePosts.push_back({leaderboardId, score, std::move(done)});
}

std::string RecordingGamemodeServices::term(const std::string& key) {
    return bracketTerms ? "[" + key + "]" : key;
}

std::string RecordingGamemodeServices::namedValue(int amount, const std::string& colour) {
    // Amount 5 with colour red gives red:5.
    return colour + ":" + std::to_string(amount);
}

void RecordingGamemodeServices::querySpend(int cost, const std::string& prompt,
                                           std::function<void()> onSuccess,
                                           std::function<void()> onFail,
                                           std::function<void()> onNoEnoughMoney) {
    spendQueries.push_back(
        {cost, prompt, std::move(onSuccess), std::move(onFail), std::move(onNoEnoughMoney)});
}

void RecordingGamemodeServices::spend(int cost, const std::string& sourceForAnalytics) {
    spends.push_back({cost, sourceForAnalytics});
}

}  // namespace Halvo
