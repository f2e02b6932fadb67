#pragma once

#include "game/modes/RecordingGamemodeServices.h"

namespace Halvo {

/// The modes' services as far as the game has them: scene loads go to the current engine,
/// analytics and the information box to the root object's services, the benchmark flag to the
/// root, terms to the installed localisation, rewards to the reward catalogue. Everything else
/// (currency, the social games service) is still only recorded, with the recorder's answers.
class RootGamemodeServices : public RecordingGamemodeServices {
public:
    void loadScene(const std::string& name) override;
    void sendAnalytics(const std::string& eventName, const AnalyticsParams& params) override;
    void showInformation(const std::string& text) override;
    void setBenchmarkMode(bool on) override;
    std::string term(const std::string& key) override;
    void runAllActiveRewards() override;
    void addUnlockReward(ModeUnlockReward reward) override;
};

}  // namespace Halvo
