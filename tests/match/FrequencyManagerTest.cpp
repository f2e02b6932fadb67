/*
 * Checks the component that sets the tempo of a match: tempo and interval as two views of one
 * value, the ticks, the periodic raises and the temporary boost. A test sets the tempo and the
 * public fields, calls TickStart, then steps frames and collects the times at which a tick is
 * reported. TickStart schedules the first tick and the first raise, so settings that shape them
 * come before it. Ticks and raises are due at times on the engine's game clock, and tempo changes
 * reach both the listeners and the trace.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Engine.h"
#include "game/match/FrequencyManager.h"
#include "game/match/MatchTrace.h"

using Halvo::FrequencyManager;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct TempoFixture : ::testing::Test {
    engine::Engine e;
    FrequencyManager* tempo = nullptr;
    int notifications = 0;

    void SetUp() override {
        tempo = e.createObject("tempo")->addComponent<FrequencyManager>();
        tempo->onBpmChangeDelegate.add([this] { ++notifications; });
    }
    // Runs frames, asking for a tick each frame as the match does; returns the tick times.
    std::vector<double> run(float seconds) {
        std::vector<double> ticks;
        const int frames = static_cast<int>(std::lround(seconds / kFrame));
        for (int i = 0; i < frames; ++i) {
            e.tick(kFrame);
            if (tempo->IsItTickFrame())
                ticks.push_back(e.clock().time());
        }
        return ticks;
    }
    // Pushes the first raise far past the end of the test so the interval stays put. Call it
    // before TickStart, which schedules that raise.
    void noRaises() { tempo->alterFrequencyPeriod = 1e9f; }
};

}  // namespace

TEST_F(TempoFixture, CreationTakesTheReferenceIntervalAndItsTempo) {
    EXPECT_EQ(tempo->CurrentBpm(), 20);  // 60 ÷ 3
    EXPECT_FLOAT_EQ(tempo->startTimeBetweenTicks, 3);
    EXPECT_FLOAT_EQ(tempo->speedFactor, 1);
    EXPECT_FALSE(tempo->IsItTickFrame());  // idle until TickStart
}

struct BpmCase {
    int bpm;
    float interval;
    float speedFactor;
};

class TempoTable : public TempoFixture, public ::testing::WithParamInterface<BpmCase> {};

TEST_P(TempoTable, TempoSetsIntervalAndSpeedFactor) {
    const BpmCase c = GetParam();
    tempo->CurrentBpm(c.bpm);
    EXPECT_EQ(tempo->CurrentBpm(), c.bpm);
    EXPECT_NEAR(tempo->TimeBetweenTicks(), c.interval, 1e-4);
    EXPECT_NEAR(tempo->speedFactor, c.speedFactor, 1e-4);
    // Assigning a tempo notifies even when nothing changes: the case of 20 sets the tempo the
    // component already has and still expects one call.
    EXPECT_EQ(notifications, 1);
}

// Reference interval 3 s, weight 1: 1 + (3 − interval) ÷ 3.
INSTANTIATE_TEST_SUITE_P(Cases, TempoTable,
                         ::testing::Values(BpmCase{25, 2.4f, 1.2f}, BpmCase{20, 3.0f, 1.0f},
                                           BpmCase{60, 1.0f, 1.0f + 2.0f / 3.0f},
                                           BpmCase{17, 60.0f / 17, 1 + (3 - 60.0f / 17) / 3}));

TEST_F(TempoFixture, ATempoBelowTheReferenceSlowsNewElements) {
    tempo->CurrentBpm(17);
    EXPECT_LT(tempo->speedFactor, 1);
}

TEST_F(TempoFixture, IntervalRoundsTheTempoHalfToEven) {
    tempo->TimeBetweenTicks(60.0f / 25 / 1.1f);  // 60 ÷ 2.1818… = 27.5
    EXPECT_EQ(tempo->CurrentBpm(), 28);
    tempo->TimeBetweenTicks(24);  // 2.5
    EXPECT_EQ(tempo->CurrentBpm(), 2);
    tempo->TimeBetweenTicks(40);  // 1.5
    EXPECT_EQ(tempo->CurrentBpm(), 2);
    EXPECT_EQ(notifications, 3);
}

TEST_F(TempoFixture, PlainTicksFollowTheIntervalAfterTheFirstPop) {
    noRaises();
    tempo->CurrentBpm(30);  // 2 s
    tempo->firstPopAfter = 0.5f;
    tempo->TickStart();
    const auto ticks = run(7);
    ASSERT_EQ(ticks.size(), 4u);  // 0.5, 2.5, 4.5, 6.5
    EXPECT_NEAR(ticks[0], 0.5, kFrame + 1e-6);
    for (std::size_t i = 1; i < ticks.size(); ++i)
        EXPECT_NEAR(ticks[i] - ticks[i - 1], 2.0, kFrame + 1e-6);
}

TEST_F(TempoFixture, RandomSpacingStaysInsideTheVariance) {
    noRaises();
    e.random().reseed(11);
    tempo->CurrentBpm(25);
    tempo->randomFrequency = true;
    tempo->TickStart();
    const auto ticks = run(300);
    ASSERT_GT(ticks.size(), 80u);
    double shortest = 1e9, longest = 0;
    for (std::size_t i = 1; i < ticks.size(); ++i) {
        const double gap = ticks[i] - ticks[i - 1];
        shortest = std::min(shortest, gap);
        longest = std::max(longest, gap);
    }
    // 2.4 × (1 ± 0.3), measured on a 60 Hz frame grid.
    EXPECT_GE(shortest, 1.68 - 1e-4);
    // Only the upper bound gets an extra frame. A tick due between two frames waits for the later
    // one, and the next wait counts from there, so the frame grid can lengthen a gap but not
    // shorten it.
    EXPECT_LE(longest, 3.12 + kFrame + 1e-4);
    EXPECT_LT(shortest, 1.9);  // the spacing really is spread
    EXPECT_GT(longest, 2.9);
}

TEST_F(TempoFixture, ARaiseDividesTheIntervalAndWeighsTheSpeedFactorFromTheNextChange) {
    tempo->CurrentBpm(25);
    tempo->alterFrequencyPeriod = 1;  // curve factor 1 below 50 bpm
    tempo->TickStart();
    run(1.0f + kFrame);
    // The raise shortens the interval from 2.4 to 2.4 / 1.1 = 2.1818 s. The tempo is the rounded
    // view of it, 27.5 to 28, while the interval keeps its exact value; deriving it back from 28
    // would give 2.1429.
    EXPECT_EQ(tempo->CurrentBpm(), 28);
    EXPECT_NEAR(tempo->TimeBetweenTicks(), 2.4 / 1.1, 1e-5);
    EXPECT_NEAR(tempo->speedFactorRelativeToTickTime, 1.1, 1e-6);
    // The factor was computed with the old weight of 1.
    EXPECT_NEAR(tempo->speedFactor, 1 + (3 - 2.4 / 1.1) / 3, 1e-5);
}

TEST_F(TempoFixture, ConstantRaisesAddBeats) {
    tempo->CurrentBpm(40);
    tempo->IsBpmIncreaseConstant = true;
    tempo->alterFrequencyPeriod = 2;
    tempo->TickStart();
    // Raises fall at 2 s and 4 s, since the period stays at its base up to 50 bpm: 40, 45, 50.
    // Added beats leave the speed weight at 1, unlike a raise by a factor.
    run(4.0f + kFrame);
    EXPECT_EQ(tempo->CurrentBpm(), 50);
    EXPECT_FLOAT_EQ(tempo->speedFactorRelativeToTickTime, 1);
}

struct PeriodCase {
    int bpm;
    float period;
};

class RaisePeriod : public TempoFixture, public ::testing::WithParamInterface<PeriodCase> {};

TEST_P(RaisePeriod, TheCurveStretchesThePeriodAsTheTempoRises) {
    tempo->alterFrequencyPeriod = 2;
    EXPECT_NEAR(tempo->raisePeriodAt(GetParam().bpm), GetParam().period, 1e-4);
}

// The period is the base divided by the curve value, which is 1 up to 50 bpm and 0.2 from 120 on.
// At 85, halfway between, the value is 0.6 and 2 / 0.6 = 3.33 s; at 120 and beyond it is 2 / 0.2 =
// 10 s.
INSTANTIATE_TEST_SUITE_P(Cases, RaisePeriod,
                         ::testing::Values(PeriodCase{25, 2}, PeriodCase{50, 2},
                                           PeriodCase{85, 2 / 0.6f}, PeriodCase{120, 10},
                                           PeriodCase{200, 10}));

TEST_F(TempoFixture, TheNextRaiseIsScheduledWithThePeriodOfTheNewTempo) {
    tempo->CurrentBpm(84);
    tempo->IsBpmIncreaseConstant = true;
    tempo->bpmIncreaseConstant = 1;
    tempo->alterFrequencyPeriod = 2;
    tempo->TickStart();
    // Read before running because the raise overwrites it with the period for 85 bpm. The raise
    // after that is counted from the frame in which this one happened.
    const float first = tempo->newAlterFrequencyPeriod;
    run(first + kFrame);
    EXPECT_EQ(tempo->CurrentBpm(), 85);
    EXPECT_NEAR(tempo->newAlterFrequencyPeriod, 2 / 0.6f, 1e-4);
    EXPECT_NEAR(tempo->nextAlterFrequencyTime - e.clock().time(), 2 / 0.6f, 1e-4);
}

TEST_F(TempoFixture, TheBoostDoublesAndTheStopHalvesIncludingRaisesInBetween) {
    tempo->CurrentBpm(40);
    tempo->checkTemporaryBoostCondition(true, false);
    EXPECT_TRUE(tempo->IsTemporaryBoostActive());
    EXPECT_EQ(tempo->CurrentBpm(), 80);
    EXPECT_FLOAT_EQ(tempo->speedFactorRelativeToTickTime, 2);
    tempo->checkTemporaryBoostCondition(true, false);  // already on: nothing
    EXPECT_EQ(tempo->CurrentBpm(), 80);
    // Stopping halves whatever the tempo is by then, 90 / 2 = 45, rather than restoring the 40
    // from before the boost, so raises made meanwhile are kept.
    tempo->CurrentBpm(90);  // a raise while boosted
    tempo->checkTemporaryBoostCondition(false, true);
    EXPECT_FALSE(tempo->IsTemporaryBoostActive());
    EXPECT_EQ(tempo->CurrentBpm(), 45);
    EXPECT_FLOAT_EQ(tempo->speedFactorRelativeToTickTime, 1);
    tempo->checkTemporaryBoostCondition(false, true);  // already off: nothing
    EXPECT_EQ(tempo->CurrentBpm(), 45);
}

TEST_F(TempoFixture, TheBoostReschedulesTheNextTickFromNow) {
    noRaises();
    tempo->CurrentBpm(20);  // 3 s
    tempo->TickStart();
    run(1);
    // The first tick came in the first frame, so without the boost the next would be about 2 s
    // away. Doubling 20 bpm to 40 starts a fresh wait of 60 / 40 = 1.5 s instead of shortening
    // what was left.
    tempo->checkTemporaryBoostCondition(true, false);  // 1.5 s from now
    EXPECT_NEAR(tempo->nextTickTime - e.clock().time(), 1.5, 1e-4);
}

TEST_F(TempoFixture, AForcedTickComesInTheNextFrameEvenRightAfterATick) {
    noRaises();
    tempo->TickStart();
    e.tick(kFrame);
    ASSERT_TRUE(tempo->IsItTickFrame());  // first pop at once
    // The flag is a one-shot request: the tick it causes clears it, and the frame after is quiet
    // because the 3 s interval has not passed.
    tempo->forceTick = true;
    e.tick(kFrame);
    EXPECT_TRUE(tempo->IsItTickFrame());
    EXPECT_FALSE(tempo->forceTick);
    e.tick(kFrame);
    EXPECT_FALSE(tempo->IsItTickFrame());
}

TEST_F(TempoFixture, TicksFollowGameTime) {
    noRaises();
    tempo->CurrentBpm(60);
    tempo->TickStart();
    run(kFrame);
    e.clock().setTimeScale(0.5f);
    // At half speed the 1 s interval takes 2 s of frames: 1.9 s stops short of the tick and the
    // next 0.2 s crosses it.
    EXPECT_TRUE(run(1.9f).empty());
    EXPECT_EQ(run(0.2f).size(), 1u);
    e.clock().setTimeScale(0);
    EXPECT_TRUE(run(10).empty());
}

class TempoFloor : public TempoFixture, public ::testing::WithParamInterface<int> {};

TEST_P(TempoFloor, ATempoOfZeroOrBelowStopsAtOneBeatAMinute) {
    tempo->CurrentBpm(GetParam());
    EXPECT_EQ(tempo->CurrentBpm(), FrequencyManager::kMinimumBpm);
    EXPECT_FLOAT_EQ(tempo->TimeBetweenTicks(), 60);
    EXPECT_TRUE(std::isfinite(tempo->speedFactor));
    tempo->TickStart();
    EXPECT_TRUE(std::isfinite(tempo->nextAlterFrequencyTime));
}

INSTANTIATE_TEST_SUITE_P(Cases, TempoFloor, ::testing::Values(0, -5, -2147483647));

TEST_F(TempoFixture, AnIntervalOfZeroOrNotANumberIsRefused) {
    tempo->CurrentBpm(30);
    notifications = 0;
    for (float bad : {0.0f, -1.0f, std::nanf("")})
        tempo->TimeBetweenTicks(bad);
    EXPECT_EQ(tempo->CurrentBpm(), 30);
    EXPECT_FLOAT_EQ(tempo->TimeBetweenTicks(), 2);
    EXPECT_EQ(notifications, 0);
    tempo->TimeBetweenTicks(1000);  // longer than a minute: one beat a minute
    EXPECT_EQ(tempo->CurrentBpm(), 1);
    EXPECT_FLOAT_EQ(tempo->TimeBetweenTicks(), 60);
}

TEST_F(TempoFixture, EveryTempoChangeIsTraced) {
    std::vector<int> traced;
    Halvo::MatchTrace trace([&](const std::string& kind, const nlohmann::ordered_json& f) {
        if (kind == "bpm")
            traced.push_back(f.at("bpm").get<int>());
    });
    e.setService(&trace);
    tempo->CurrentBpm(40);
    tempo->checkTemporaryBoostCondition(true, false);
    tempo->TimeBetweenTicks(60.0f / 25);
    // The trace is local to the test while the engine outlives it, so it is unregistered before
    // its lifetime ends.
    e.setService<Halvo::MatchTrace>(nullptr);
    EXPECT_EQ(traced, (std::vector<int>{40, 80, 25}));
}

// Scene values that would divide by zero or change a sign: the raises and the boost stay on a
// finite schedule and never stop the ticks, drop the tempo to its floor or send elements
// backwards.
struct DegenerateCase {
    // Becomes part of the test's name, so it must be unique in the list and hold only letters,
    // digits or underscores.
    std::string what;
    std::function<void(FrequencyManager&)> set;
    // Expected after three phases of 1.5 s: true if a usable raise falls inside them, false if
    // raises are ignored or due too late.
    bool tempoRises;
};

class DegenerateTempo : public TempoFixture,
                        public ::testing::WithParamInterface<DegenerateCase> {};

TEST_P(DegenerateTempo, RaisesAndBoostStayFiniteAndForward) {
    tempo->CurrentBpm(25);
    tempo->alterFrequencyPeriod = 1;
    // Runs after the defaults above so a case can override them, and before TickStart so the first
    // schedule already uses its values.
    GetParam().set(*tempo);
    tempo->TickStart();
    std::size_t ticks = 0;
    // Plain, boosted, then back: after each phase the tempo is sound.
    for (int phase = 0; phase < 3; ++phase) {
        // Phase 1 asks for the boost to start and phase 2 for it to stop, so a boost that took
        // effect is undone before the tempo is compared with 25.
        if (phase > 0)
            tempo->checkTemporaryBoostCondition(phase == 1, phase == 2);
        ticks += run(1.5f).size();
        EXPECT_TRUE(std::isfinite(tempo->TimeBetweenTicks())) << phase;
        EXPECT_GT(tempo->speedFactorRelativeToTickTime, 0) << phase;
        EXPECT_GT(tempo->speedFactor, 0) << phase;
    }
    EXPECT_GT(ticks, 0u);
    if (GetParam().tempoRises) {
        EXPECT_GT(tempo->CurrentBpm(), 25);
    } else {
        EXPECT_EQ(tempo->CurrentBpm(), 25);
    }
    const double untilRaise = tempo->nextAlterFrequencyTime - e.clock().time();
    // The boost cases set the period to 1e9 to keep raises out of the way, so the 5 s limit is
    // checked only where the base is still 1.
    if (tempo->alterFrequencyPeriod <= 1) {  // the longest period of the curve is 5 × the base
        EXPECT_LE(untilRaise, 5 + 1e-4);
    }
    EXPECT_TRUE(std::isfinite(untilRaise));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DegenerateTempo,
    ::testing::Values(
        DegenerateCase{"CurveReachingZero",
                       [](FrequencyManager& t) {
                           t.alterPeriodOverTimeCurve = Halvo::TempoCurve({{0, 0}, {1, 0}});
                       },
                       true},
        // The two tempos of the curve at one tempo make a step there: the base period below
        // it, the longest period from it on.
        DegenerateCase{"CurveTemposEqualAboveTheTempo",
                       [](FrequencyManager& t) {
                           t.periodCurveApplyStartingBpm = 100;
                           t.periodCurveApplyEndingBpm = 100;
                       },
                       true},
        DegenerateCase{"CurveTemposEqualAtTheTempo",
                       [](FrequencyManager& t) {
                           // The tempo of 25 already lies on the step, so the longest period
                           // applies from the start: 5 × 1 s exceeds the 4.5 s the test runs, and
                           // no raise comes.
                           t.periodCurveApplyStartingBpm = 25;
                           t.periodCurveApplyEndingBpm = 25;
                       },
                       false},
        DegenerateCase{"RaiseFactorZero", [](FrequencyManager& t) { t.alterFrequencyFactor = 0; },
                       false},
        DegenerateCase{"RaiseFactorNegative",
                       [](FrequencyManager& t) { t.alterFrequencyFactor = -1.1f; }, false},
        DegenerateCase{"BoostFactorZero",
                       [](FrequencyManager& t) {
                           t.alterFrequencyPeriod = 1e9f;
                           t.TemporarySpeedBoostFactor = 0;
                       },
                       false},
        DegenerateCase{"BoostFactorNegative",
                       [](FrequencyManager& t) {
                           t.alterFrequencyPeriod = 1e9f;
                           t.TemporarySpeedBoostFactor = -2;
                       },
                       false}),
    [](const ::testing::TestParamInfo<DegenerateCase>& info) { return info.param.what; });
