/*
 * Checks how pullNextSpecs draws upcoming elements: no colour three times in a row, ten specs
 * waiting after a pull, values in range and colours from a palette. Randomness comes in through
 * the two functions of a BubbleRandom, so a test can feed scripted integers or a seeded generator,
 * while BubbleDrawState carries the queue and the colour run from pull to pull. The parameterised
 * cases at the end check zeroValueProbability, which needs no such state.
 */
#include <gtest/gtest.h>

#include <deque>
#include <set>

#include "engine/core/Random.h"
#include "game/match/BubbleDraws.h"

using namespace Halvo;

namespace {

// Answers integer draws from a script (then the minimum) and float draws with a fixed value.
struct ScriptedRandom {
    // Used up from the front, so a script must list its numbers in the exact order in which the
    // draws are made.
    std::deque<int> ints;
    // Lies above the default zero probability of 0, so a scripted spec takes its value from an
    // integer draw.
    float floatValue = 0.5f;
    // The returned functions hold this object's address, so it must outlive them and stay where it
    // is.
    BubbleRandom source() {
        return {[this](int min, int) {
                    if (ints.empty())
                        return min;
                    int v = ints.front();
                    ints.pop_front();
                    return v;
                },
                [this](float, float) { return floatValue; }};
    }
};

BubbleDrawRules rules(int maxColor, float zeroP = 0) {
    BubbleDrawRules r;
    // The highest class is included: 1 means two colours, 0 a single one.
    r.maxColorClass = maxColor;
    r.zeroValueProbability = zeroP;
    return r;
}

}  // namespace

TEST(BubbleDraws, NoColourIsDrawnThreeTimesInARow) {
    BubbleDrawState state;
    // Puts another colour before the first draw, so the first 2 starts a new run.
    state.lastColor = 0;
    ScriptedRandom rnd;
    // colour, value for each spec; the third 2 is redrawn twice (2 again, then 1).
    rnd.ints = {2, 1, 2, 1, 2, 2, 1, 1};
    auto src = rnd.source();
    std::vector<int> colours;
    // Draw the whole queue once and look at the first three.
    BubbleSpecs first = pullNextSpecs(state, rules(3), src);
    // The pulled spec has left the queue, so the second and third draws are at indices 0 and 1.
    colours.push_back(first.colorClass);
    colours.push_back(state.nextBubbles[0].colorClass);
    colours.push_back(state.nextBubbles[1].colorClass);
    EXPECT_EQ(colours, (std::vector<int>{2, 2, 1}));
}

TEST(BubbleDraws, LongRandomRunsNeverRepeatAColourThreeTimes) {
    engine::RandomSource r(42);
    BubbleRandom src{[&](int a, int b) { return r.range(a, b); },
                     [&](float a, float b) { return r.range(a, b); }};
    BubbleDrawState state;
    std::vector<int> seen;
    // With just two equally likely colours, unchecked draws would give a run of three in a quarter
    // of all triples, so 2000 draws would show it.
    for (int i = 0; i < 2000; ++i)
        seen.push_back(pullNextSpecs(state, rules(1), src).colorClass);
    for (std::size_t i = 2; i < seen.size(); ++i)
        ASSERT_FALSE(seen[i] == seen[i - 1] && seen[i] == seen[i - 2]) << "at draw " << i;
}

TEST(BubbleDraws, OneColourOnlyNeverAppliesTheRunRule) {
    ScriptedRandom rnd;
    auto src = rnd.source();
    BubbleDrawState state;
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(pullNextSpecs(state, rules(0), src).colorClass, 0);
    // The run is not counted here, since a redraw could never find another colour.
    EXPECT_EQ(state.repetitionCurrent, 1);
}

TEST(BubbleDraws, QueueHoldsTenSpecsAfterEveryPull) {
    ScriptedRandom rnd;
    auto src = rnd.source();
    BubbleDrawState state;
    pullNextSpecs(state, rules(3), src);
    EXPECT_EQ(state.nextBubbles.size(), 10u);
    pullNextSpecs(state, rules(3), src);
    EXPECT_EQ(state.nextBubbles.size(), 10u);
}

TEST(BubbleDraws, ValueIsZeroBelowTheProbabilityElseInTheInclusiveRange) {
    engine::RandomSource r(7);
    BubbleRandom src{[&](int a, int b) { return r.range(a, b); },
                     [&](float a, float b) { return r.range(a, b); }};
    BubbleDrawState state;
    auto rl = rules(3, 0.25f);
    // Keeps 0 out of the normal range, so a 0 can come only from the probability.
    rl.minValue = 1;
    rl.maxValue = 4;
    int zeros = 0;
    std::set<int> values;
    for (int i = 0; i < 4000; ++i) {
        int v = pullNextSpecs(state, rl, src).innerValue;
        values.insert(v);
        zeros += v == 0;
    }
    EXPECT_EQ(values, (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_NEAR(zeros / 4000.0, 0.25, 0.03);
}

TEST(BubbleDraws, SpecsTakeThePaletteColourOfTheirClass) {
    std::vector<engine::Color> palette{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    ScriptedRandom rnd;
    rnd.ints = {2, 3};
    auto src = rnd.source();
    BubbleDrawState state;
    auto rl = rules(2);
    rl.colorChoice = &palette;
    BubbleSpecs s = pullNextSpecs(state, rl, src);
    EXPECT_EQ(s.colorClass, 2);
    EXPECT_EQ(s.innerValue, 3);
    EXPECT_EQ(s.color, (engine::Color{0, 0, 1}));
}

struct ZeroCase {
    bool displayed;
    bool reduce;
    int startBpm, bpm;
    float expected;
};

class ZeroValueProbability : public ::testing::TestWithParam<ZeroCase> {};

TEST_P(ZeroValueProbability, FallsAsTheTempoRises) {
    const ZeroCase c = GetParam();
    EXPECT_FLOAT_EQ(zeroValueProbability(c.displayed, 0.3f, c.reduce, c.startBpm, c.bpm),
                    c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ZeroValueProbability,
                         ::testing::Values(ZeroCase{true, true, 25, 50, 0.15f},
                                           ZeroCase{false, true, 25, 50, 0.0f},
                                           ZeroCase{true, false, 25, 50, 0.3f},
                                           ZeroCase{true, true, 25, 25, 0.3f},
                                           // a tempo of 0 counts as 1 instead of dividing by 0
                                           ZeroCase{true, true, 25, 0, 7.5f}));
