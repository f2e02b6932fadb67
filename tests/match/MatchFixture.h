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
#include "game/match/GameplayManager.h"
#include "game/match/MatchHandOff.h"
#include "game/match/MatchTrace.h"
#include "game/match/Parameters.h"
#include "game/match/bubble.h"
#include "game/scenes/GameplayScene.h"
#include "game/shell/GameManager.h"

namespace match_test {

using Halvo::bubble;
using Halvo::GameplayManager;
using Halvo::GameStates;
using Halvo::Parameters;
using engine::Vec2;
using engine::Vec3;

constexpr float kFrame = 1.0f / 60.0f;

/// A headless game: root object, physics, the gameplay scene and a trace of the match events.
/// Tests set the parameters, start the match and place elements where they want them.
class MatchTest : public ::testing::Test {
protected:
    engine::Engine e;
    engine::PhysicsWorld world{e};
    Halvo::GameManager* root = nullptr;
    GameplayManager* gm = nullptr;
    std::vector<std::pair<std::string, nlohmann::ordered_json>> trace;
    Halvo::MatchTrace tracer{[this](const std::string& kind, const nlohmann::ordered_json& f) {
        trace.emplace_back(kind, f);
    }};

    void SetUp() override {
        Parameters::ResetToDefault();
        Halvo::MatchHandOff::current() = {};
        e.random().reseed(11);
        e.setService<Halvo::MatchTrace>(&tracer);
        e.registerScene("startmenu", [](engine::Engine& en) {
            en.createObject("GameManager")->addComponent<Halvo::GameManager>();
        });
        e.registerScene("gameover", [](engine::Engine& en) { en.createObject("results"); });
        Halvo::registerGameplayScene(e);
        e.loadScene("startmenu");
        root = Halvo::GameManager::instance;
        // No starting board unless a test asks for one; elements are placed by hand.
        Parameters::I().initialBubblesLayers = 0;
    }
    void TearDown() override { e.setService<Halvo::MatchTrace>(nullptr); }

    /// Loads the match scene and runs its first frame (the start sequence).
    void startMatch() {
        e.loadScene("gameplay");
        gm = GameplayManager::instance;
        ASSERT_NE(gm, nullptr);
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
    Halvo::ServiceCallLog& calls() { return *root->services.log; }
};

}  // namespace match_test
