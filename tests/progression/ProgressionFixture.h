#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Engine.h"
#include "game/currency/IapMoney.h"
#include "game/match/Parameters.h"
#include "game/modes/Gamemode.h"
#include "game/modes/GamemodeCatalogue.h"
#include "game/modes/GamemodeServices.h"
#include "game/progression/Achievement.h"
#include "game/progression/DailyObjective.h"
#include "game/progression/ObjectiveCatalogue.h"
#include "game/progression/Reward.h"
#include "game/progression/RewardCatalogue.h"
#include "game/progression/Trackables.h"
#include "game/progression/XpManager.h"
#include "game/services/GameServices.h"
#include "game/shell/RootGamemodeServices.h"
#include "game/ui/ConfirmBox.h"
#include "game/ui/MessageAlert.h"
#include "tests/support/ForgottenRun.h"
#include "tests/support/SaveProbe.h"

namespace progression_test {

/// Remembers every analytics event.
class RecordingAnalytics : public Halvo::IAnalytics {
public:
    struct Event {
        std::string name;
        Halvo::AnalyticsParameters params;
    };
    // Kept in sending order and not cleared by this class, so a count covers everything since the
    // fixture was created, SetUp included.
    std::vector<Event> events;
    void Send(const std::string& eventName, const Halvo::AnalyticsParameters& p) override {
        events.push_back({eventName, p});
    }
    int count(const std::string& name) const {
        int n = 0;
        for (const Event& e : events)
            n += e.name == name ? 1 : 0;
        return n;
    }
};

/// The root's creation step as far as progression goes: statistics, the mode catalogue (its
/// unlocks reaching the rewards), rewards and objectives; a save manager that has loaded, a
/// fresh currency account, the player at `level`, empty alert and dialog queues.
class ProgressionFixture : public ::testing::Test {
protected:
    ForgottenRun forgotten;  // class-wide state: forgotten before the test and after it
    void SetUp() override {
        engine.setService<Halvo::IAnalytics>(&analytics);
        saves.loaded = true;
        engine.setService<Halvo::GamemodeServices>(&modeServices);
        Halvo::TrackableFloat::ignoreMode = false;
        Halvo::Reward::savingAllowed = true;
        stats.InitTrackables();
        modes.InitGamemodes();
        Halvo::InitRewards();
        Halvo::InitObjectives(stats);
        xp.xp = 1;
    }
    void TearDown() override {
        Halvo::ClearObjectives();
        Halvo::ClearRewards();
    }

    // Experience is measured in levels: a value of 3.5 is a player at level 3, so a whole number
    // places the player exactly at the start of that level.
    void setLevel(int level) { xp.xp = static_cast<float>(level); }
    void setBalance(int stars) { Halvo::IapMoney::Instance().Value(stars); }
    int balance() const { return Halvo::IapMoney::Instance().Value(); }
    // Returns the object in the static set itself, so a test changes the catalogue entry in place.
    // The id and rank must name an existing reward.
    Halvo::Reward& reward(int id, int rank = 1) {
        Halvo::Reward* r = Halvo::Reward::getByIdAndRank(id, rank);
        EXPECT_NE(r, nullptr) << id << "-" << rank;
        return *r;
    }
    Halvo::Achievement& achievement(int id, int rank = 1) {
        Halvo::Achievement* a = Halvo::Achievement::getByIdAndRank(id, rank);
        EXPECT_NE(a, nullptr) << id << "-" << rank;
        return *a;
    }
    // Points the static current mode at a catalogue entry; TearDown sets it back to null.
    void play(Halvo::GameModesEnum mode, int difficulty = 0) {
        Halvo::Gamemode::currentMode =
            Halvo::Gamemode::getByGameModeAndDifficulty(mode, difficulty);
        ASSERT_NE(Halvo::Gamemode::currentMode, nullptr);
    }
    std::size_t alerts(Halvo::MessageAlert::AlertType type) const {
        std::size_t n = 0;
        for (const auto& a : Halvo::MessageAlert::queue())
            n += a.type == type ? 1 : 0;
        return n;
    }

    // Declared first, so it is constructed before the members below and destroyed after them.
    engine::Engine engine;
    RecordingAnalytics analytics;
    SaveProbe saves;
    Halvo::RootGamemodeServices modeServices;
    Halvo::XpManager xp;
    Halvo::Trackables stats;
    Halvo::GamemodeCatalogue modes;
};

}  // namespace progression_test
