#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "engine/platform/HttpClient.h"
#include "engine/scene/Engine.h"
#include "game/persistence/GameConfig.h"
#include "game/persistence/SaveManager.h"
#include "game/services/GameServices.h"
#include "game/shell/DayManager.h"

// An engine with an HTTP client polled each frame, recording services and a day manager whose
// checks go to `dayUrl`. The save counts as loaded; the device clock is the system's unless
// a test moves it.
struct DayCheckRig {
    explicit DayCheckRig(const std::string& dayUrl, long totalTimeoutMs = 30000)
        : client(options(totalTimeoutMs)), services(Halvo::GameServices::Recording()) {
        config.dailyUrl = dayUrl;
        config.dayOffsetMin = 100000;
        config.dayOffsetMax = 999999;
        config.applicationId = "org.halvo.arcade";
        config.versionCode = 1;
        engine.setService<Halvo::GameConfig>(&config);
        Halvo::SaveManager::ResetForNewRun();
        Halvo::SaveManager::hasLoadedOnce = true;
        engine.addSystem(&client);
        engine.setService<engine::HttpClient>(&client);
        services.registerIn(engine);
        days = engine.createObject("Days")->addComponent<Halvo::DayManager>();
        days->OnDayChanged.add([this](int day) { changes.push_back(day); });
    }
    ~DayCheckRig() {
        Halvo::DayManager::SetUtcClock(nullptr);
        services.unregisterFrom(engine);
        engine.removeSystem(&client);
        engine.setService<engine::HttpClient>(nullptr);
        Halvo::SaveManager::ResetForNewRun();
        engine.setService<Halvo::GameConfig>(nullptr);
    }

    static engine::HttpOptions options(long totalTimeoutMs) {
        engine::HttpOptions o;
        o.connectTimeoutMs = totalTimeoutMs < 10000 ? totalTimeoutMs : 10000;
        o.totalTimeoutMs = totalTimeoutMs;
        return o;
    }

    // Frames of 1/60 s (about a millisecond apart in wall time) until `done` holds; false when
    // it did not within `limitSeconds` (only a broken test runs into that).
    bool tickUntil(const std::function<bool()>& done, double limitSeconds = 20) {
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until)
                return false;
            engine.tick(1.0f / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Runs a check and the frames until every check has ended.
    bool checkAndSettle() {
        days->DayChangedCheckAsynchronous();
        return tickUntil([this] { return days->pending() == 0; });
    }
    void loadDay(int day, int count) { Halvo::DayManager::Load({day, count}); }

    Halvo::GameConfig config;
    engine::Engine engine;
    engine::HttpClient client;
    Halvo::GameServices services;
    Halvo::DayManager* days = nullptr;
    std::vector<int> changes;
};
