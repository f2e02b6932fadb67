#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/input/ScriptedInput.h"
#include "engine/scene/Engine.h"
#include "game/match/AttackerQueue.h"
#include "game/match/ClickTriggerPower.h"
#include "game/match/FrequencyManager.h"
#include "game/match/GameplayManagerBase.h"
#include "game/match/MatchPowers.h"
#include "game/match/MatchTrace.h"
#include "game/match/Parameters.h"
#include "game/match/Timer.h"
#include "game/services/GameServices.h"
#include "tests/support/ForgottenRun.h"
#include "tests/support/PointQueryStub.h"

using Halvo::Parameters;
using Halvo::Powers;
using Halvo::PowersHold;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Records what the control asks for, with the real time of each call.
struct ReceiverLog : Halvo::PowerReceiver {
    // Must be set before the first call arrives, since note() reads the clock through it; the
    // fixture does so first in SetUp.
    engine::Engine* e = nullptr;
    std::vector<std::string> calls;
    std::vector<double> times;
    void PowerTrigger() override { note("tap"); }
    void PowerHold(bool on) override { note(on ? "hold on" : "hold off"); }
    void note(const char* what) {
        calls.push_back(what);
        times.push_back(e->clock().realTime());
    }
};

// An engine with one control of radius 0.5, found through a stubbed point query, and a receiver
// that logs what the control reports.
struct ControlFixture : ::testing::Test {
    engine::Engine e;
    testing_support::PointQueryStub query;
    ReceiverLog receiver;
    std::unique_ptr<engine::ScriptedInput> script;

    void SetUp() override {
        receiver.e = &e;
        e.setService<engine::PointQuery>(&query);
        // The control sits low on the screen: (0.5, 0.9) of the screen is world (0, -4).
        auto* control = e.createObject("power");
        control->transform().setPosition({0, -4, 0});
        query.add(control, 0.5f);
        control->addComponent<Halvo::ClickTriggerPower>()->receiver = &receiver;
    }
    // Feeds the engine a script with one pointer event per line (time, action, screen position)
    // and ticks for the given time. The script is kept in a member because the input gets a bare
    // pointer to it and reads it during the ticks. Rounding keeps a quotient just under a whole
    // number from losing a frame.
    void play(const std::string& text, float seconds) {
        script = std::make_unique<engine::ScriptedInput>(engine::ScriptedInput::parse(text),
                                                         e.input().screenSize());
        e.input().setSource(script.get());
        for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i)
            e.tick(kFrame);
    }
};

}  // namespace

TEST_F(ControlFixture, AShortPressIsATap) {
    // Held for 0.15 s, which is under the 0.2 s that make a hold.
    play("0.1 down 0.5 0.9\n0.25 up 0.5 0.9\n", 1);
    EXPECT_EQ(receiver.calls, (std::vector<std::string>{"tap"}));
}

TEST_F(ControlFixture, ALongPressHoldsFromTheMinimumTimeToTheReleaseWithNoTap) {
    play("0.1 down 0.5 0.9\n0.4 up 0.5 0.9\n", 1);
    ASSERT_EQ(receiver.calls, (std::vector<std::string>{"hold on", "hold off"}));
    // The hold begins 0.2 s after the press at 0.1, while the pointer is still down, and ends with
    // the release at 0.4. Both may be a frame late, as input is taken in on ticks.
    EXPECT_NEAR(receiver.times[0], 0.3, kFrame + 1e-6);
    EXPECT_NEAR(receiver.times[1], 0.4, kFrame + 1e-6);
}

TEST_F(ControlFixture, PressesElsewhereDoNothing) {
    // A short and a long press in the middle of the screen, well above the control: neither a tap
    // nor a hold may come of them.
    play("0.1 down 0.5 0.5\n0.2 up 0.5 0.5\n0.3 down 0.5 0.5\n0.9 up 0.5 0.5\n", 1);
    EXPECT_TRUE(receiver.calls.empty());
}

TEST_F(ControlFixture, HoldAndTapDependOnRealTimeNotGameTime) {
    e.clock().setTimeScale(0);  // paused game time changes nothing
    // One press of 0.15 s and one of 0.3 s: with game time stopped, both would otherwise have no
    // length and the hold could not begin.
    play("0.1 down 0.5 0.9\n0.25 up 0.5 0.9\n0.5 down 0.5 0.9\n0.8 up 0.5 0.9\n", 1);
    EXPECT_EQ(receiver.calls, (std::vector<std::string>{"tap", "hold on", "hold off"}));
}

namespace {

// A queue whose content is a plain number set by the test; its calls are logged and do not lower
// that number. Speeds are cut to whole numbers to make the log easy to compare.
struct QueueLog : Halvo::AttackerQueue {
    int flying = 0;
    std::vector<std::string> calls;
    bool hasAttacker() const override { return flying > 0; }
    void accelerateOldest(float speed) override {
        calls.push_back("push " + std::to_string(static_cast<int>(speed)));
    }
    void removeOldest() override { calls.push_back("remove"); }
};

struct PowersFixture : ::testing::Test {
    ForgottenRun forgotten;  // class-wide state: forgotten before the test and after it
    engine::Engine e;
    Halvo::GameplayManagerBase* match = nullptr;
    Halvo::FrequencyManager* tempo = nullptr;
    Halvo::Timer* slowTimer = nullptr;
    QueueLog queue;
    std::unique_ptr<Halvo::MatchPowers> powers;

    void SetUp() override {
        auto* o = e.createObject("match");
        match = o->addComponent<Halvo::GameplayManagerBase>();
        tempo = o->addComponent<Halvo::FrequencyManager>();
        e.beginConstruction();
        slowTimer = e.createObject("slow")->addComponent<Halvo::Timer>();
        slowTimer->startOnAwake = false;
        e.endConstruction();
        match->SlowMotionTimer = slowTimer;
        powers = std::make_unique<Halvo::MatchPowers>(*match, tempo, &queue);
        Halvo::matchServiceRefs().audio->setMusicPitch(1);
    }
    void TearDown() override { powers.reset(); }
    void seconds(float s) {
        for (int i = 0; i < static_cast<int>(std::lround(s / kFrame)); ++i)
            e.tick(kFrame);
    }
    float scale() const { return e.clock().timeScale(); }
    float pitch() const { return Halvo::matchServiceRefs().audio->musicPitch(); }
};

}  // namespace

TEST_F(PowersFixture, AccelerationForcesATickAndPushesTheOldestElement) {
    Parameters::I().power = Powers::AccelerateAttacker;
    queue.flying = 2;
    powers->PowerTrigger();
    EXPECT_TRUE(tempo->forceTick);
    EXPECT_EQ(queue.calls, (std::vector<std::string>{"push 1000"}));
}

TEST_F(PowersFixture, AccelerationWithNothingInFlightStillSpawnsAtOnce) {
    Parameters::I().power = Powers::AccelerateAttacker;
    tempo->alterFrequencyPeriod = 1e9f;
    tempo->TickStart();
    e.tick(kFrame);
    // The first frame after TickStart is a tick by itself. That the very next one is a tick too
    // shows the effect of the trigger, and the empty queue gets no push.
    ASSERT_TRUE(tempo->IsItTickFrame());
    powers->PowerTrigger();
    e.tick(kFrame);
    EXPECT_TRUE(tempo->IsItTickFrame());
    EXPECT_TRUE(queue.calls.empty());
}

// A power, the number of elements in flight, and the queue calls that one tap should cause.
struct TapCase {
    Powers power;
    int flying;
    std::vector<std::string> calls;
};

class TapPowers : public PowersFixture, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapPowers, TheTapPowerActsOnTheOldestFlyingElement) {
    Parameters::I().power = GetParam().power;
    queue.flying = GetParam().flying;
    powers->PowerTrigger();
    EXPECT_EQ(queue.calls, GetParam().calls);
    // Unlike acceleration, none of the powers in this table asks the tempo for a tick.
    EXPECT_FALSE(tempo->forceTick);
}

INSTANTIATE_TEST_SUITE_P(Cases, TapPowers,
                         ::testing::Values(TapCase{Powers::DestroyAttacker, 1, {"remove"}},
                                           TapCase{Powers::DestroyAttacker, 0, {}},
                                           TapCase{Powers::NullPower, 1, {}},
                                           TapCase{Powers::SlowMotion, 1, {}}));

TEST_F(PowersFixture, FastMotionOnlyWithTheFastMotionHoldPower) {
    // The default hold power is not fast motion, so this first hold must leave the scale at 1.
    powers->PowerHold(true);
    EXPECT_FLOAT_EQ(scale(), 1);
    Parameters::I().powerHold = PowersHold::FastMotion;
    powers->PowerHold(true);
    EXPECT_FLOAT_EQ(scale(), 2);
    EXPECT_FLOAT_EQ(pitch(), 2);
    powers->PowerHold(false);
    EXPECT_FLOAT_EQ(scale(), 1);
    EXPECT_FLOAT_EQ(pitch(), 1);
}

// A stopped clock stays at 0 through press and release, so a hold cannot end the pause. The pitch
// also keeps the 2 it had when the pause began.
TEST_F(PowersFixture, AHoldPressedOrReleasedWhilePausedLeavesTheClockStopped) {
    Parameters::I().powerHold = PowersHold::FastMotion;
    powers->PowerHold(true);
    e.clock().setTimeScale(0);  // the pause
    powers->PowerHold(false);
    EXPECT_FLOAT_EQ(scale(), 0);
    EXPECT_FLOAT_EQ(pitch(), 2);
    powers->PowerHold(true);
    EXPECT_FLOAT_EQ(scale(), 0);
    EXPECT_FLOAT_EQ(pitch(), 2);
}

TEST_F(PowersFixture, ASecondTriggerProlongsSlowMotionWithoutSlowingAgain) {
    powers->setUpSlowMotion();  // 3 real seconds at factor 0.5
    // The timer counts game time: 3 real seconds at half speed are 1.5.
    EXPECT_FLOAT_EQ(slowTimer->timerDuration, 1.5f);
    powers->StartSlowMotion();
    EXPECT_FLOAT_EQ(scale(), 0.5f);
    seconds(2);
    powers->StartSlowMotion();
    EXPECT_FLOAT_EQ(scale(), 0.5f);
    EXPECT_FLOAT_EQ(pitch(), 0.5f);
    // The second trigger starts the 3 seconds anew. At 2.9 s after it (4.9 after the first) time
    // is still slow, and 0.2 s later it is over. The scale stays 0.5 throughout, not 0.25.
    seconds(2.9f);
    EXPECT_FLOAT_EQ(scale(), 0.5f);
    seconds(0.2f);
    EXPECT_FLOAT_EQ(scale(), 1);
    EXPECT_FLOAT_EQ(pitch(), 1);
}

TEST_F(PowersFixture, FastMotionInsideSlowMotionEvensOutAndNeitherEndChangesAnything) {
    Parameters::I().powerHold = PowersHold::FastMotion;
    powers->setUpSlowMotion();
    powers->StartSlowMotion();
    seconds(0.5f);
    powers->PowerHold(true);
    EXPECT_FLOAT_EQ(scale(), 1);  // 0.5 × 2
    EXPECT_FLOAT_EQ(pitch(), 1);
    seconds(0.3f);
    // Releasing must not halve the scale to 0.5, since the product of both factors was already 1.
    powers->PowerHold(false);
    EXPECT_FLOAT_EQ(scale(), 1);
    EXPECT_FLOAT_EQ(pitch(), 1);
    // 0.25 of the timer's 1.5 passed at half speed and 0.3 during the hold, so about 0.95 s remain
    // at normal speed. Its end must not double the scale to 2.
    seconds(3);  // the slow phase ends in there
    EXPECT_FALSE(slowTimer->isRunning);
    EXPECT_FLOAT_EQ(scale(), 1);
    EXPECT_FLOAT_EQ(pitch(), 1);
}

// The trace follows real changes of state, not calls: two starts give one true, and the stop after
// the phase has run out adds no second false.
TEST_F(PowersFixture, SlowMotionIsTracedWhenItStartsAndStops) {
    std::vector<bool> traced;
    Halvo::MatchTrace trace([&](const std::string& kind, const nlohmann::ordered_json& f) {
        if (kind == "slowmo")
            traced.push_back(f.at("on").get<bool>());
    });
    e.setService(&trace);
    powers->setUpSlowMotion();
    powers->StartSlowMotion();
    powers->StartSlowMotion();  // prolonged: no new start
    seconds(3.1f);
    powers->StopSlowMotion();  // the match ends: already stopped
    // The trace is a local while the engine belongs to the fixture, so it is taken out before it
    // goes away.
    e.setService<Halvo::MatchTrace>(nullptr);
    EXPECT_EQ(traced, (std::vector<bool>{true, false}));
}

// Stopped 0.5 s into a phase of 3, so the return to normal speed comes from the call and not from
// the timer.
TEST_F(PowersFixture, EndingTheMatchStopsARunningSlowMotion) {
    powers->setUpSlowMotion();
    powers->StartSlowMotion();
    seconds(0.5f);
    powers->StopSlowMotion();
    EXPECT_FLOAT_EQ(scale(), 1);
    EXPECT_FALSE(powers->slowMotionOn());
}
