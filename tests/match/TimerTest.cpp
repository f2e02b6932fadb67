#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "game/match/TimedFloat.h"
#include "game/match/Timer.h"

using Halvo::Timer;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct TimerFixture : ::testing::Test {
    engine::Engine e;
    Timer* timer = nullptr;
    int expiries = 0;
    std::vector<std::string> texts;

    void make(float duration, bool byTimeScale = true) {
        auto* o = e.createObject("timer");
        // Scene values are set before creation, as the scene does.
        e.beginConstruction();
        timer = o->addComponent<Timer>();
        timer->timerDuration = duration;
        timer->affectedByTimescaling = byTimeScale;
        timer->textUi = [this](const std::string& t) { texts.push_back(t); };
        timer->onExpireAddCallback([this] { ++expiries; });
        e.endConstruction();
    }
    // Rounds to whole frames, so 10.1 s is 606 ticks even if the division lands a little under it.
    void seconds(float s) {
        for (int i = 0; i < static_cast<int>(std::lround(s / kFrame)); ++i)
            e.tick(kFrame);
    }
};

}  // namespace

TEST_F(TimerFixture, AddingTimeMovesTheEndAndTheText) {
    make(60);
    e.tick(kFrame);  // the countdown resets to its full length at its start
    const double started = e.clock().time();
    seconds(10.1f);
    EXPECT_EQ(timer->text(), "50");
    timer->TimerAdd(6);
    e.tick(kFrame);
    EXPECT_EQ(timer->text(), "56");
    // 606 + 1 + 3348 frames make 65.92 s since the start, just short of the extended end at 66;
    // the next 12 frames pass it.
    seconds(55.8f);
    EXPECT_EQ(expiries, 0);
    seconds(0.2f);
    EXPECT_EQ(expiries, 1);
    EXPECT_NEAR(e.clock().time() - started, 66, 0.2);  // expired inside the last 0.2 s
}

TEST_F(TimerFixture, ANegativeAdditionExpiresOnTheNextFrameWithZero) {
    make(60);
    seconds(30);
    timer->TimerAdd(-100);
    e.tick(kFrame);
    EXPECT_EQ(expiries, 1);
    EXPECT_EQ(timer->text(), "0");
    EXPECT_FALSE(timer->isRunning);
    seconds(1);
    EXPECT_EQ(expiries, 1);  // once per start
}

TEST_F(TimerFixture, HalfTimeScaleDoublesTheRealDuration) {
    make(1.5f);
    e.clock().setTimeScale(0.5f);
    // 2.9 real seconds are 1.45 game seconds, still under 1.5; 3.1 are 1.55.
    seconds(2.9f);
    EXPECT_EQ(expiries, 0);
    seconds(0.2f);
    EXPECT_EQ(expiries, 1);
}

TEST_F(TimerFixture, RealTimeCountdownIgnoresTheTimeScale) {
    make(1, false);
    e.clock().setTimeScale(0);
    seconds(1.1f);
    EXPECT_EQ(expiries, 1);
}

TEST_F(TimerFixture, PauseKeepsTheTimeLeft) {
    make(30);
    seconds(10);
    timer->TimerPause();
    seconds(4);
    timer->TimerStart();
    e.tick(kFrame);
    EXPECT_NEAR(timer->timeRemaining, 20, 0.05);
}

TEST_F(TimerFixture, PausingAPausedCountdownKeepsTheTimeLeft) {
    make(30);
    seconds(10);
    timer->TimerPause();
    seconds(4);
    timer->TimerPause();  // a second pause must not start the pause over
    seconds(4);
    timer->TimerStart();
    e.tick(kFrame);
    EXPECT_NEAR(timer->timeRemaining, 20, 0.05);
}

TEST_F(TimerFixture, AnExpiredCountdownPausedAndStartedRunsItsWholeLength) {
    make(1);
    seconds(1.1f);
    ASSERT_EQ(expiries, 1);
    timer->TimerPause();
    seconds(2);
    timer->TimerStart();
    e.tick(kFrame);
    EXPECT_TRUE(timer->isRunning);
    EXPECT_NEAR(timer->timeRemaining, 1, 0.05);
    EXPECT_EQ(expiries, 1);
}

TEST_F(TimerFixture, WarningSoundRepeatsUnderItsThresholdAndStopsAboveIt) {
    make(12);
    bool playing = false;
    int plays = 0;
    timer->TimerAudioSource = {[&] { return playing; },
                               [&] {
                                   playing = true;
                                   ++plays;
                               },
                               [&] { playing = false; }};
    // 1.9 s leave 10.1 and the next 0.2 s leave 9.9, so the sound starts between those two values.
    // While the source reports that it is playing, no second play is asked for.
    seconds(1.9f);
    EXPECT_EQ(plays, 0);
    seconds(0.2f);
    EXPECT_EQ(plays, 1);
    playing = false;  // the short clip ended
    e.tick(kFrame);
    EXPECT_EQ(plays, 2);
    timer->TimerAdd(5);
    e.tick(kFrame);
    EXPECT_FALSE(playing);
}

TEST_F(TimerFixture, ExpiryCallbackMayRestartTheCountdown) {
    make(1);
    // Joins the counting callback from make(). Expiries come near 1 s and 2 s, and the flag must
    // still be true after the callbacks, so expiry may not clear it afterwards.
    timer->onExpireAddCallback([this] { timer->TimerStart(); });
    seconds(2.05f);
    EXPECT_EQ(expiries, 2);
    EXPECT_TRUE(timer->isRunning);
}

TEST(TimerText, FormatsWholeSecondsOrHoursMinutesSeconds) {
    // The short form rounds up, so 0 appears when no time is left; the long form drops the
    // fraction, 5.9 giving 05.
    EXPECT_EQ(Timer::formatRemaining(4.2f, false), "5");
    EXPECT_EQ(Timer::formatRemaining(0, false), "0");
    EXPECT_EQ(Timer::formatRemaining(754, true), "00:12:34");
    EXPECT_EQ(Timer::formatRemaining(3 * 3600 + 5.9f, true), "03:00:05");
}

TEST(TimedFloat, StampsWithTheGameClock) {
    engine::Engine e;
    e.clock().setTimeScale(0.5f);
    for (int i = 0; i < 60; ++i)
        e.tick(kFrame);
    Halvo::TimedFloat t(3);
    // The reading is the game time of the last write, not the age of the value: 60 frames at half
    // scale give 0.5, and the write after 60 more gives 1.0.
    EXPECT_NEAR(t.Elapsedtime(), 0.5f, 1e-4);
    for (int i = 0; i < 60; ++i)
        e.tick(kFrame);
    t.Value(4);
    EXPECT_EQ(t.Value(), 4);
    EXPECT_NEAR(t.Elapsedtime(), 1.0f, 1e-4);
}

TEST_F(TimerFixture, TheTextIsWrittenOnceASecondNotOnceAFrame) {
    make(60);
    seconds(5);
    // 300 frames show six or seven texts (60 down to 55); each one differs from the last.
    EXPECT_LE(texts.size(), 7u);
    EXPECT_GE(texts.size(), 5u);
    for (std::size_t i = 1; i < texts.size(); ++i)
        EXPECT_NE(texts[i], texts[i - 1]);
}
