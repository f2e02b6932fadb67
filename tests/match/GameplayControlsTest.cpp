#include <gtest/gtest.h>

#include "engine/render/Camera.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/ScriptedInput.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Engine.h"
#include "game/common/TextField.h"
#include "game/match/FrequencyManager.h"
#include "game/match/GameplayManager.h"
#include "game/match/MatchTrace.h"
#include "game/match/Parameters.h"
#include "game/match/Rotator2d.h"
#include "game/match/SoundBpm.h"
#include "game/scenes/GameplayScene.h"
#include "game/shell/GameManager.h"
#include "tests/support/ForgottenRun.h"

using Halvo::Parameters;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A whole match scene with its controls, headless, with the physics world behind the touches.
struct MatchFixture : ::testing::Test {
    ForgottenRun forgotten;  // class-wide state: forgotten before the test and after it
    engine::Engine e;
    engine::PhysicsWorld world{e};  // also the point query the touches go through
    std::vector<std::pair<std::string, nlohmann::ordered_json>> events;
    Halvo::MatchTrace trace{[this](const std::string& kind, const nlohmann::ordered_json& f) {
        events.push_back({kind, f});
    }};
    Halvo::GameManager* root = nullptr;
    Halvo::GameplayManager* gm = nullptr;
    std::unique_ptr<engine::ScriptedInput> script;

    void SetUp() override {
        e.setService(&trace);
        root = e.createObject("GameManager")->addComponent<Halvo::GameManager>();
    }
    void TearDown() override {
        e.destroy(&root->gameObject());
        // Elements and their bodies go before the world does.
        for (engine::GameObject* o : {e.find("GameplayManager"), e.find("Rotator")})
            e.destroy(o);
        e.setService<Halvo::MatchTrace>(nullptr);
    }
    void build() {
        Halvo::buildGameplayScene(e);
        gm = Halvo::GameplayManager::instance;
        ASSERT_NE(gm, nullptr);
    }
    void play(const std::string& text) {
        script = std::make_unique<engine::ScriptedInput>(engine::ScriptedInput::parse(text),
                                                         e.input().screenSize());
        e.input().setSource(script.get());
    }
    void seconds(float s) {
        for (int i = 0; i < static_cast<int>(std::lround(s / kFrame)); ++i)
            e.tick(kFrame);
    }
    int count(const std::string& kind) const {
        int n = 0;
        for (const auto& ev : events)
            n += ev.first == kind;
        return n;
    }
    Halvo::FrequencyManager* tempo() const { return e.findObjectOfType<Halvo::FrequencyManager>(); }
};

}  // namespace

TEST_F(MatchFixture, ElementsComeOnTheTempoAndTheTempoRises) {
    Parameters::I().initialSpeedAsBpm = 30;  // a tick every 2 s, spread by ±30 %
    Parameters::I().autoRaiseSpeedOnFewElements = false;
    build();
    e.tick(kFrame);
    ASSERT_NE(tempo(), nullptr);
    EXPECT_EQ(tempo()->CurrentBpm(), 30);
    EXPECT_TRUE(tempo()->isActive);
    const int board = count("spawn");  // the starting board, then the first pop at once
    EXPECT_EQ(board, gm->elementsNbForInitialRing + 1);
    seconds(10);
    const int spawned = count("spawn") - board;
    EXPECT_GE(spawned, 3);
    EXPECT_LE(spawned, 8);
    EXPECT_GT(tempo()->CurrentBpm(), 30);  // raised every 2 s by 1.1
    ASSERT_GE(count("bpm"), 2);
    // The beat follows the tempo, at a pitch that stays audible.
    auto* beat = e.findObjectOfType<Halvo::SoundBpm>();
    ASSERT_NE(beat, nullptr);
    EXPECT_TRUE(beat->Play());
    EXPECT_EQ(beat->Bpm(), tempo()->CurrentBpm());
    EXPECT_GT(beat->pitch, 0);
    EXPECT_GT(beat->beatsPlayed, 3);
    EXPECT_EQ(e.find("bpmText")->getComponent<Halvo::TextField>()->text(),
              std::to_string(tempo()->CurrentBpm()) + " BPM");
}

TEST_F(MatchFixture, DraggingTurnsTheBoard) {
    build();
    // The drag scheme: simplified controls off.
    gm->rotator2d->SimplifiedGameplay = [] { return false; };
    gm->rotator2d->setEnabled(false);
    gm->rotator2d->setEnabled(true);
    seconds(0.1f);
    // From the right of the dock to its top: a quarter turn counter-clockwise.
    play("0.2 down 0.75 0.5\n0.25 move 0.5 0.35\n1.5 up 0.5 0.35\n");
    seconds(2);
    EXPECT_NEAR(gm->Rotator->transform().rotation(), 90, 0.5);
}

TEST_F(MatchFixture, ATapOnThePowerControlSpawnsAtOnceAndDoesNotTurnTheBoard) {
    Parameters::I().power = Halvo::Powers::AccelerateAttacker;
    Parameters::I().initialSpeedAsBpm = 1;  // no tick of its own for a minute
    Parameters::I().autoRaiseSpeedOnFewElements = false;
    build();
    seconds(0.5f);
    const int before = count("spawn");
    // The control sits at world (0, -4.2), below the dock, wherever the match's camera shows it.
    const engine::Vec2 screen = e.input().screenSize();
    const engine::Vec2 at = e.findObjectOfType<engine::Camera>()->worldToScreenPoint({0, -4.2f, 0});
    const std::string y = std::to_string(1 - at.y / screen.y);
    const std::string x = std::to_string(at.x / screen.x);
    play("1.0 down " + x + " " + y + "\n1.1 up " + x + " " + y + "\n");
    seconds(1);
    EXPECT_EQ(count("spawn"), before + 1);
    EXPECT_FLOAT_EQ(gm->Rotator->transform().rotation(), 0);
}
