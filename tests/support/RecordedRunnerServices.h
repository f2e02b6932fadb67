#pragma once

#include <string>
#include <vector>

#include "app/runner/RunnerServices.h"

/// The runner's services (the game's own, every price the balance covers accepted) that also
/// remember the scenes they loaded and the analytics they sent, for a test to read.
class RecordedRunnerServices : public halvo::app::RunnerServices {
public:
    struct AnalyticsCall {
        std::string eventName;
        Halvo::AnalyticsParams params;
    };
    std::vector<std::string> loadedScenes;
    std::vector<AnalyticsCall> analytics;

    void loadScene(const std::string& name) override {
        loadedScenes.push_back(name);
        RunnerServices::loadScene(name);
    }
    void sendAnalytics(const std::string& eventName,
                       const Halvo::AnalyticsParams& params) override {
        analytics.push_back({eventName, params});
        RunnerServices::sendAnalytics(eventName, params);
    }
};
