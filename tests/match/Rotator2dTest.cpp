#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/input/ScriptedInput.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Engine.h"
#include "engine/scene/PointQuery.h"
#include "game/match/Parameters.h"
#include "game/match/Rotator2d.h"
#include "game/progression/TrackableFloatCumulative.h"
#include "game/shell/GameManager.h"
#include "tests/support/ForgottenRun.h"
#include "tests/support/PointQueryStub.h"

using Halvo::Parameters;
using Halvo::Rotator2d;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// The default view shows 10 world units over the 960 pixels of the screen height.
constexpr float kPixelsPerUnit = 96;

// Screen fractions (top-left origin) of the world point at `angle` degrees counter-clockwise
// from straight up, `radius` units from the origin.
std::string at(float angle, float radius = 2.5f) {
    const float r = angle * engine::kDeg2Rad;
    // The origin lies at the centre of a 540 by 960 screen, so at(270) gives px = 240 + 270 = 510
    // and py = 480, the middle of the right side.
    const float px = -std::sin(r) * radius * kPixelsPerUnit + 270;
    const float py = std::cos(r) * radius * kPixelsPerUnit + 480;
    std::ostringstream s;
    // Nine digits are enough for a float to survive the trip through text.
    s.precision(9);
    // Script coordinates count y from the top while py counts from the bottom: at(0) has py 720
    // and is written as 0.25.
    s << px / 540 << " " << 1 - py / 960;
    return s.str();
}

std::string line(int frame, const char* what, const std::string& where) {
    std::ostringstream s;
    s.precision(12);
    s << static_cast<double>(frame) / 60.0 << " " << what << " " << where << "\n";
    return s.str();
}

struct RotatorFixture : ::testing::Test {
    ForgottenRun forgotten;  // class-wide state: forgotten before the test and after it
    engine::Engine e;
    Halvo::GameServices doubles = Halvo::GameServices::Recording();
    Halvo::GameManager* root = nullptr;
    engine::GameObject* dock = nullptr;
    Rotator2d* rotator = nullptr;
    std::unique_ptr<engine::ScriptedInput> script;
    testing_support::PointQueryStub query;
    bool simplified = false;

    void SetUp() override {
        doubles.registerIn(e);
        root = e.createObject("GameManager")->addComponent<Halvo::GameManager>();
        root->StartTrackableFloatAtLevel = 1;
        e.tick(kFrame);  // the root's first frame enters the main menu
        root->State->SetState(Halvo::GameStates::Playing);
        doubles.log->lines.clear();
        e.setService<engine::PointQuery>(&query);
    }
    void TearDown() override {
        // The engine's own teardown runs no destroy hooks: take the root away explicitly so
        // the class-wide instance does not outlive this engine.
        e.destroy(&root->gameObject());
    }

    void make(float startAngle = 0) {
        dock = e.createObject("Rotator");
        dock->transform().setLocalRotation(startAngle);
        // The construction bracket holds back the component's start-up until the callback is set;
        // the scheme has been chosen by the time endConstruction() returns.
        e.beginConstruction();
        rotator = dock->addComponent<Rotator2d>();
        // Reads the fixture's flag at each call, so a test can change the setting after the dock
        // exists.
        rotator->SimplifiedGameplay = [this] { return simplified; };
        e.endConstruction();
    }
    void play(const std::string& text) {
        // Script times count from now: the root's first frame has already run.
        auto steps = engine::ScriptedInput::parse(text);
        for (auto& step : steps)
            step.time += e.clock().realTime();
        // The fixture keeps the script because setSource() gets a bare pointer that later ticks
        // read through.
        script = std::make_unique<engine::ScriptedInput>(std::move(steps), e.input().screenSize());
        e.input().setSource(script.get());
    }
    // Ticks frames and returns the dock's rotation after each.
    std::vector<float> frames(int n) {
        std::vector<float> out;
        for (int i = 0; i < n; ++i) {
            e.tick(kFrame);
            out.push_back(dock->transform().localRotation());
        }
        return out;
    }
    float rotation() const { return dock->transform().localRotation(); }
    std::size_t ticks() const { return doubles.log->count("effect Tick"); }
};

}  // namespace

TEST_F(RotatorFixture, TheSchemeFollowsTheParametersAndTheSimplifiedSetting) {
    struct Case {
        bool paramHold, simplified, hold, twoWays;
    };
    // Hold mode from the parameters wins and stays one-way; two-way holding appears in the third
    // row alone, where the simplified setting turns a drag mode into holding.
    for (const Case c : {Case{false, false, false, false}, Case{true, false, true, false},
                         Case{false, true, true, true}, Case{true, true, true, false}}) {
        Parameters::I().holdMode = c.paramHold;
        simplified = c.simplified;
        make();
        EXPECT_EQ(rotator->holdMode, c.hold) << c.paramHold << c.simplified;
        EXPECT_EQ(rotator->twoWaysHoldMode, c.twoWays) << c.paramHold << c.simplified;
    }
}

TEST_F(RotatorFixture, SwitchingTheSimplifiedSettingTakesEffectWhenTheControlComesBack) {
    make();
    ASSERT_FALSE(rotator->holdMode);
    simplified = true;
    rotator->setEnabled(false);  // paused
    rotator->setEnabled(true);   // resumed
    EXPECT_TRUE(rotator->holdMode);
    EXPECT_TRUE(rotator->twoWaysHoldMode);
}

TEST_F(RotatorFixture, TheFingerAngleIsMeasuredCounterClockwiseFromStraightUp) {
    make();
    EXPECT_NEAR(rotator->fingerAngle({-1, 0}), 90, 1e-4);
    EXPECT_NEAR(rotator->fingerAngle({0, -1}), 180, 1e-4);
    EXPECT_NEAR(rotator->fingerAngle({1, 0}), 270, 1e-4);
    // Straight up reads as 360, not 0, while a hair to its left reads as about half a degree, so
    // the value jumps at the top.
    EXPECT_NEAR(rotator->fingerAngle({0, 1}), 360, 1e-4);
    EXPECT_NEAR(rotator->fingerAngle({-0.01f, 1}), 0.573, 1e-2);
}

TEST_F(RotatorFixture, DraggingFromTheRightToTheTopTurnsTheDockAQuarterCounterClockwise) {
    Parameters::I().MaxMoveAngle = 240;
    make();
    // The finger goes from 270 to 360 in one step. At 4 degrees a frame the 90 degrees take 23
    // frames, so releasing at frame 60 leaves time to arrive and come to rest.
    play(line(1, "down", at(270)) + line(3, "move", at(360)) + line(60, "up", at(360)));
    const auto r = frames(70);
    EXPECT_NEAR(rotator->angleRelative, 270, 1e-3);
    EXPECT_NEAR(rotation(), 90, 1e-3);
    // At 240 degrees a second the dock follows 4 degrees a frame until it catches up.
    for (std::size_t i = 1; i < r.size(); ++i)
        EXPECT_LE(std::fabs(r[i] - r[i - 1]), 4 + 1e-3) << "frame " << i;
    EXPECT_NEAR(r[3] - r[2], 4, 1e-3);
    EXPECT_NEAR(r[10] - r[9], 4, 1e-3);
}

TEST_F(RotatorFixture, ReleasingADragLeavesTheDockSpinningUntilATapStopsIt) {
    make();
    // 3 degrees a frame at 60 frames a second: 180 degrees a second.
    std::string s = line(1, "down", at(0));
    // The last move, at frame 31, lands on 3 × 30 = 90 degrees, and the finger lifts in that same
    // frame while still in motion.
    for (int f = 2; f <= 31; ++f)
        s += line(f, "move", at(3.0f * static_cast<float>(f - 1)));
    s += line(31, "up", at(90));
    s += line(91, "down", at(200)) + line(97, "up", at(200));
    play(s);
    frames(31);
    EXPECT_NEAR(rotation(), 90, 1e-2);
    EXPECT_NEAR(rotator->inertiaAnglePerSecond, 180, 5);
    frames(59);  // a second of spinning
    // 59 frames at 3 degrees add 177 and end at 267, short of the wrap at 360. The tolerance of 6
    // leaves room for the 5 degrees a second allowed in the speed above.
    EXPECT_NEAR(rotation(), 90 + 180 * 59.0f / 60, 6);
    frames(10);  // the tap
    const float stopped = rotation();
    EXPECT_FLOAT_EQ(rotator->inertiaAnglePerSecond, 0);
    frames(30);
    EXPECT_FLOAT_EQ(rotation(), stopped);
}

TEST_F(RotatorFixture, DragSpeedAndInertiaIgnoreSlowMotion) {
    make();
    rotator->inertiaAnglePerSecond = 120;
    e.clock().setTimeScale(0.5f);
    // One real second at 120 degrees a second; following the halved game time would give 60.
    frames(60);
    EXPECT_NEAR(rotation(), 120, 1e-2);
}

struct SnapCase {
    bool snapMode;
    unsigned int snapAngle;
    float turned;
};

// WithParamInterface adds the parameter alone: RotatorFixture already derives from
// ::testing::Test, and TestWithParam would bring in a second copy of that base.
class RotatorSnap : public RotatorFixture, public ::testing::WithParamInterface<SnapCase> {};

TEST_P(RotatorSnap, DragTargetsSnapToTheNearestMultipleOfTheStep) {
    make();
    rotator->snapMode = GetParam().snapMode;
    rotator->snapAngle = GetParam().snapAngle;
    // With a step of 15, 37 / 15 = 2.47 rounds to 2 steps or 30 degrees; with 20, 1.85 rounds up
    // to 2 steps or 40 degrees.
    play(line(1, "down", at(270)) + line(3, "move", at(307)) + line(60, "up", at(307)));
    frames(70);
    EXPECT_NEAR(rotation(), GetParam().turned, 1e-3);
}

// A finger moved 37 degrees; a step of 0 snaps nothing.
INSTANTIATE_TEST_SUITE_P(Cases, RotatorSnap,
                         ::testing::Values(SnapCase{false, 15, 37}, SnapCase{true, 15, 30},
                                           SnapCase{true, 20, 40}, SnapCase{true, 0, 37}));

TEST_F(RotatorFixture, TwoWayHoldingTurnsByTheHalfOfTheScreenTouched) {
    simplified = true;  // a drag mode played with two-way holding
    make();
    // Frames 1 to 31 all turn the dock, at 200 degrees a second: about 103 degrees out, and the
    // same back during the second hold.
    play(line(1, "down", "0.2 0.5") + line(31, "up", "0.2 0.5") + line(41, "down", "0.8 0.5") +
         line(71, "up", "0.8 0.5"));
    frames(35);
    const float left = rotation();
    EXPECT_NEAR(left, 200 * 31 / 60.0f, 1);  // counter-clockwise while held
    frames(40);
    EXPECT_NEAR(rotation() - left, -200 * 31 / 60.0f, 1);  // clockwise
}

TEST_F(RotatorFixture, OneWayHoldingAlternatesWithEachRelease) {
    Parameters::I().holdMode = true;
    Parameters::I().AlternateWayInHoldMode = true;
    make();
    // Both touches are on the right half, so the change of direction can come only from the
    // release between them.
    play(line(1, "down", "0.8 0.5") + line(31, "up", "0.8 0.5") + line(41, "down", "0.8 0.5") +
         line(71, "up", "0.8 0.5"));
    frames(35);
    const float first = rotation();
    EXPECT_GT(first, 90);
    frames(40);
    EXPECT_NEAR(rotation(), 0, 1);
    EXPECT_EQ(rotator->way, 1);
}

TEST_F(RotatorFixture, HoldingFollowsGameTime) {
    Parameters::I().holdMode = true;
    make();
    e.clock().setTimeScale(0.5f);
    // 61 frames at 200 degrees a second and half speed give about 102 degrees, against 203 in real
    // time.
    play(line(1, "down", "0.5 0.5") + line(61, "up", "0.5 0.5"));
    frames(70);
    EXPECT_NEAR(rotation(), 100, 2);
}

TEST_F(RotatorFixture, ATickSoundsEachTimeTheDockHasTurnedMoreThanFifteenDegrees) {
    Parameters::I().holdMode = true;
    make();
    rotator->holdSpeed = 60;  // a degree a frame
    play(line(1, "down", "0.5 0.5") + line(91, "up", "0.5 0.5"));
    frames(95);
    EXPECT_NEAR(rotation(), 91, 0.5);
    EXPECT_EQ(ticks(), 5u);  // at 16, 32, 48, 64 and 80 degrees
}

TEST_F(RotatorFixture, CrossingZeroGivesATick) {
    make(350);
    rotator->inertiaAnglePerSecond = 60;
    frames(9);  // 350 → 359
    EXPECT_EQ(ticks(), 0u);
    frames(2);  // 360 reads as 0: the plain difference is large
    // The dock has turned only eleven degrees since the start, so the wrap alone sets off the
    // tick.
    EXPECT_EQ(ticks(), 1u);
}

TEST_F(RotatorFixture, TouchesOnIgnoredObjectsNeitherTurnNorStopTheDock) {
    auto* button = e.createObject("pause");
    button->transform().setPosition({0, -2.5f, 0});
    // The button sits where at(180) points, and the move to radius 2.4 stays within 0.1 of it, so
    // the whole gesture remains on the button.
    query.add(button, 0.5f);
    make();
    rotator->IgnoreTouchOn.push_back(button);
    rotator->inertiaAnglePerSecond = 60;
    play(line(1, "down", at(180)) + line(20, "move", at(180, 2.4f)) + line(30, "up", at(180)));
    frames(40);
    EXPECT_NEAR(rotation(), 40, 1e-2);  // spun on a degree a frame, untouched
    EXPECT_FLOAT_EQ(rotator->inertiaAnglePerSecond, 60);
    EXPECT_FALSE(rotator->hasBeenUsedOnce);
}

TEST_F(RotatorFixture, NothingTurnsUnlessTheMatchIsPlaying) {
    make();
    rotator->inertiaAnglePerSecond = 60;
    root->State->SetState(Halvo::GameStates::Pause);
    frames(30);
    EXPECT_FLOAT_EQ(rotation(), 0);
}

TEST_F(RotatorFixture, TheHintOfTheSchemeHidesAtTheFirstTouch) {
    auto* rotate = e.createObject("tip rotate");
    auto* hold = e.createObject("tip hold");
    rotate->setActive(false);
    hold->setActive(false);
    dock = e.createObject("Rotator");
    // Built by hand instead of through make() because the hints must be assigned before the
    // start-up picks one.
    e.beginConstruction();
    rotator = dock->addComponent<Rotator2d>();
    rotator->PlayTipRotate = rotate;
    rotator->PlayTipHold = hold;
    e.endConstruction();
    EXPECT_TRUE(rotate->activeSelf());  // a drag mode
    EXPECT_FALSE(hold->activeSelf());
    play(line(1, "down", at(0)) + line(3, "up", at(0)));
    frames(5);
    EXPECT_FALSE(rotate->activeSelf());
}

TEST_F(RotatorFixture, TurnsAreCountedByDirectionAndSwitches) {
    make();
    e.tick(kFrame);
    auto value = [](Halvo::TrackableFloat* s) { return s->CurrentGame(); };
    rotator->ApplyRotation(10);
    rotator->ApplyRotation(-1);  // too small to count as a switch
    rotator->ApplyRotation(-5);
    rotator->ApplyRotation(-5);
    rotator->ApplyRotation(3);
    // The -1 is skipped as a switch but still counts as clockwise time, which makes three
    // clockwise frames. The first -5 and the final 3 are the two switches.
    EXPECT_FLOAT_EQ(value(root->Stat_RotateSwitchCount), 2);
    EXPECT_NEAR(value(root->Stat_RotateTimeCcw), 2 * kFrame, 1e-6);
    EXPECT_NEAR(value(root->Stat_RotateTimeCw), 3 * kFrame, 1e-6);
    EXPECT_FLOAT_EQ(rotation(), 2);
}

TEST_F(RotatorFixture, ATouchClearsTheSpinOfTheDockBody) {
    // Local to the test, so it is destroyed before the fixture's TearDown runs; the dock and its
    // body have to go first.
    engine::PhysicsWorld world(e);
    dock = e.createObject("Rotator");
    auto* body = dock->addComponent<engine::Rigidbody2D>();
    body->setBodyType(engine::BodyType::Kinematic);
    body->setAngularVelocity(60);
    rotator = dock->addComponent<Rotator2d>();
    play(line(2, "down", at(0)) + line(4, "up", at(0)));
    frames(1);
    EXPECT_FLOAT_EQ(body->angularVelocity(), 60);
    frames(4);
    EXPECT_FLOAT_EQ(body->angularVelocity(), 0);
    e.destroy(dock);  // before the world goes
}
