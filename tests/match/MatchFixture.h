#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Engine.h"
#include "game/match/FrequencyManager.h"
#include "game/match/GameplayManager.h"
#include "game/match/MatchHandOff.h"
#include "game/match/MatchTrace.h"
#include "game/match/Parameters.h"
#include "game/match/bubble.h"
#include "game/modes/Gamemode.h"
#include "game/scenes/GameplayScene.h"
#include "game/shell/GameManager.h"
#include "tests/support/ForgottenRun.h"

namespace match_test {

using engine::Vec2;
using engine::Vec3;
using Halvo::bubble;
using Halvo::GameplayManager;
using Halvo::GameStates;
using Halvo::Parameters;

constexpr float kFrame = 1.0f / 60.0f;

/// Experience that only writes down what the match hands it, in the game's call log.
class RecordingExperience : public Halvo::IExperience {
public:
    explicit RecordingExperience(std::shared_ptr<Halvo::ServiceCallLog> log)
        : log_(std::move(log)) {}
    void AddFromTimePlayed(float seconds, int percent) override {
        log_->add("xp time " + std::to_string(seconds) + " " + std::to_string(percent));
    }
    void AddXp(float amount) override {
        xp_ += amount;
        log_->add("xp add " + std::to_string(amount));
    }
    float Xp() const override { return xp_; }
    int Level() const override { return 1; }

private:
    std::shared_ptr<Halvo::ServiceCallLog> log_;
    float xp_ = 0;
};

/// A headless game: root object, physics, the gameplay scene and a trace of the match events.
/// Tests set the parameters, start the match and place elements where they want them.
class MatchTest : public ::testing::Test {
protected:
    ForgottenRun forgotten;  // class-wide state: forgotten before the test and after it
    engine::Engine e;
    engine::PhysicsWorld world{e};
    Halvo::GameServices doubles = Halvo::GameServices::Recording();
    Halvo::GameManager* root = nullptr;
    GameplayManager* gm = nullptr;
    std::vector<std::pair<std::string, nlohmann::ordered_json>> trace;
    Halvo::MatchTrace tracer{[this](const std::string& kind, const nlohmann::ordered_json& f) {
        trace.emplace_back(kind, f);
    }};

    void SetUp() override {
        e.random().reseed(11);
        e.setService<Halvo::MatchTrace>(&tracer);
        doubles.experience = std::make_shared<RecordingExperience>(doubles.log);
        doubles.registerIn(e);
        e.registerScene("startmenu", [](engine::Engine& en) {
            en.createObject("GameManager")->addComponent<Halvo::GameManager>();
        });
        e.registerScene("gameover", [](engine::Engine& en) { en.createObject("results"); });
        Halvo::registerGameplayScene(e);
        e.loadScene("startmenu");
        root = Halvo::GameManager::instance;
        // The matches here count their statistics from the first level on.
        root->StartTrackableFloatAtLevel = 1;
        // No starting board unless a test asks for one; elements are placed by hand.
        Parameters::I().initialBubblesLayers = 0;
    }
    void TearDown() override { e.setService<Halvo::MatchTrace>(nullptr); }

    /// Loads the match scene and runs its first frame (the start sequence). Unless `ticking`,
    /// the tempo's first tick is put off for good, so only the test places elements.
    void startMatch(bool ticking = false) {
        e.loadScene("gameplay");
        gm = GameplayManager::instance;
        ASSERT_NE(gm, nullptr);
        if (!ticking && gm->frequencyManager)
            gm->frequencyManager->firstPopAfter = 1e6f;
        e.tick(kFrame);
    }
    void run(float seconds) {
        const int frames = static_cast<int>(seconds / kFrame + 0.5f);
        for (int i = 0; i < frames; ++i)
            e.tick(kFrame);
    }
    /// Runs frames until `done` holds or `seconds` have passed; returns whether it held.
    template <typename Pred>
    bool runUntil(Pred done, float seconds) {
        const int frames = static_cast<int>(seconds / kFrame + 0.5f);
        for (int i = 0; i < frames && !done(); ++i)
            e.tick(kFrame);
        return done();
    }

    /// An element of the match template at `position`, with the given colour and value, as
    /// the founder of its own group; it is not launched.
    bubble* place(Vec2 position, int color, int value) {
        engine::GameObject* o = e.instantiate(gm->attackerTemplate, Vec3{position}, 0);
        auto* b = o->getComponent<bubble>();
        b->colorClass = color;
        b->innerValue = b->innerValueOriginal = value;
        b->bubbleText->setText("+" + std::to_string(value));
        gm->registerGroup(*b);
        return b;
    }
    /// An element placed and launched at the dock with a speed that reaches it quickly.
    bubble* launch(Vec2 position, int color, int value, float speed = 150) {
        bubble* b = place(position, color, value);
        b->Attack(gm->attackerTarget.get(), speed);
        return b;
    }
    /// An element far from the board and from the others, to be grouped by direct merges.
    bubble* loose(int color, int value, bool outside = false) {
        bubble* b = place({30.0f + 3.0f * static_cast<float>(looseCount_++), 30}, color, value);
        b->isOutOfPlayZone = outside;
        return b;
    }
    /// One group of these own values in this order: the first founds it, the others form a
    /// second group that then merges into it, so the match value is reached only at the end.
    std::vector<bubble*> group(int color, const std::vector<int>& values,
                               const std::vector<bool>& outside = {}) {
        std::vector<bubble*> members;
        int rest = 0;
        for (std::size_t i = 0; i < values.size(); ++i) {
            members.push_back(loose(color, values[i], i < outside.size() && outside[i]));
            if (i == 0)
                continue;
            rest += values[i];
            if (i > 1)
                gm->mergeEnnemyGroups(color, members.back()->groupId, members[1]->groupId, rest);
        }
        gm->mergeEnnemyGroups(color, members[1]->groupId, members[0]->groupId, rest + values[0]);
        return members;
    }
    bool isStatic(const bubble* b) const {
        return b->rigidBody && b->rigidBody->bodyType() == engine::BodyType::Static;
    }
    std::vector<nlohmann::ordered_json> events(const std::string& kind) const {
        std::vector<nlohmann::ordered_json> out;
        for (const auto& [k, f] : trace)
            if (k == kind)
                out.push_back(f);
        return out;
    }
    Halvo::ServiceCallLog& calls() { return *doubles.log; }

private:
    int looseCount_ = 0;
};

}  // namespace match_test
