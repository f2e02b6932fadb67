#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/Engine.h"
#include "engine/tween/Ease.h"

using engine::Ease;
using engine::Engine;

namespace {
constexpr float kFrame = 1.0f / 60.0f;
void run(Engine& e, float seconds) {
    for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i)
        e.tick(kFrame);
}
}  // namespace

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    // The loop relies on InOutBounce having the highest value in Ease; a curve added after it
    // would go untested.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        auto ease = static_cast<Ease>(i);
        EXPECT_NEAR(engine::evaluateEase(ease, 0), 0, 1e-3) << i;
        EXPECT_NEAR(engine::evaluateEase(ease, 1), 1, 1e-3) << i;
    }
}

TEST(Ease, KnownMidpoints) {
    // The expected values follow from the usual formulas: OutQuad is 1 - 0.5^2 = 0.75, InExpo is
    // 2^-5 = 0.03125 and OutCirc is sqrt(1 - 0.25). OutElastic lies above 1 on purpose, because
    // that curve overshoots its end before settling.
    struct Case {
        Ease ease;
        float t, expected;
    } cases[] = {
        {Ease::Linear, 0.25f, 0.25f},      {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InExpo, 0.5f, 0.03125f},    {Ease::OutCirc, 0.5f, 0.8660254f},
        {Ease::InBounce, 0.5f, 0.234375f}, {Ease::OutElastic, 0.5f, 1.015625f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(engine::evaluateEase(c.ease, c.t), c.expected, 1e-4)
            << static_cast<int>(c.ease);
    }
}

TEST(Tween, FloatReachesItsEndAndCompletesOnce) {
    Engine e;
    float v = 2;
    int completions = 0;
    e.tweens()
        .floatTo([&] { return v; }, [&](float x) { v = x; }, 10, 1)
        ->setEase(Ease::Linear)
        .onComplete([&] { ++completions; });
    // Half of the way from 2 to 10 is 2 + 8 * 0.5 = 6. The next run goes half a second past the
    // end, so a completion that fired again on later frames would raise the count.
    run(e, 0.5f);
    EXPECT_NEAR(v, 6, 0.1);
    run(e, 1);
    EXPECT_FLOAT_EQ(v, 10);
    EXPECT_EQ(completions, 1);
}

TEST(Tween, GameTimeTweensFreezeAtTimeScaleZeroButRealTimeOnesGoOn) {
    Engine e;
    float game = 0, real = 0;
    e.tweens().floatTo([&] { return game; }, [&](float x) { game = x; }, 1, 0.5f);
    e.tweens().floatTo([&] { return real; }, [&](float x) { real = x; }, 1, 0.5f)->setRealTime();
    e.clock().setTimeScale(0);
    run(e, 1);
    EXPECT_EQ(game, 0);
    EXPECT_FLOAT_EQ(real, 1);
}

TEST(Tween, TransformTweensDieWithTheirObject) {
    Engine e;
    auto* o = e.createObject("o");
    bool completed = false;
    e.tweens().scale(o->transform(), 0, 1)->onComplete([&] { completed = true; });
    run(e, 0.5f);
    // Destroyed halfway through the one-second tween. The tween must vanish without reporting
    // completion, since its callback could otherwise act on an object that is gone.
    e.destroy(o);
    run(e, 1);
    EXPECT_FALSE(completed);
    EXPECT_EQ(e.tweens().activeCount(), 0u);
}

TEST(Tween, SequencePlaysAppendedJoinedIntervalsAndCallbacksInOrder) {
    Engine e;
    std::vector<std::string> j;
    float a = 0, b = 0;
    // The timeline is: a runs from 0 to 0.5 s with b joined from 0 to 0.25 s, the first callback
    // comes at 0.5 s, the interval lasts until 1.0 s, then come the second callback and
    // completion. The samples at 0.3, 0.6 and 1.1 s fall between these points.
    auto seq = e.tweens().sequence();
    seq->append(e.tweens().floatTo([&] { return a; }, [&](float x) { a = x; }, 1, 0.5f))
        .join(e.tweens().floatTo([&] { return b; }, [&](float x) { b = x; }, 1, 0.25f))
        .appendCallback([&] { j.push_back("after first"); })
        .appendInterval(0.5f)
        .appendCallback([&] { j.push_back("after interval"); });
    seq->onComplete([&] { j.push_back("done"); });
    run(e, 0.3f);
    EXPECT_FLOAT_EQ(b, 1);
    EXPECT_LT(a, 1);
    EXPECT_TRUE(j.empty());
    run(e, 0.3f);
    EXPECT_EQ(j, (std::vector<std::string>{"after first"}));
    run(e, 0.5f);
    EXPECT_EQ(j, (std::vector<std::string>{"after first", "after interval", "done"}));
}

TEST(Tween, YoyoLoopsGoBackAndForth) {
    Engine e;
    float v = 0;
    e.tweens()
        .floatTo([&] { return v; }, [&](float x) { v = x; }, 1, 0.5f)
        ->setEase(Ease::Linear)
        .setLoops(2, engine::LoopType::Yoyo);
    // Two loops of 0.5 s make one trip out and one back: 1 at 0.5 s, 0.5 at 0.75 s, and 0 from 1 s
    // on.
    run(e, 0.5f);
    EXPECT_NEAR(v, 1, 0.05);
    run(e, 0.25f);
    EXPECT_NEAR(v, 0.5f, 0.05);
    run(e, 0.5f);
    EXPECT_FLOAT_EQ(v, 0);
}

TEST(Tween, DelayAndKillWithCompletion) {
    Engine e;
    float v = 0;
    bool done = false;
    auto t = e.tweens().floatTo([&] { return v; }, [&](float x) { v = x; }, 5, 1);
    t->setDelay(0.5f).onComplete([&] { done = true; });
    run(e, 0.4f);
    EXPECT_EQ(v, 0);
    // Still inside the delay, so the tween has not moved v yet. Killing it with true must
    // nevertheless write the end value and run the callback.
    t->kill(true);
    EXPECT_FLOAT_EQ(v, 5);
    EXPECT_TRUE(done);
    EXPECT_FALSE(t->isActive());
}

TEST(Tween, ShakeRotationReturnsToTheStart) {
    Engine e;
    auto* o = e.createObject("o");
    o->transform().setLocalRotation(30);
    float maxOffset = 0;
    e.tweens().shakeRotation(o->transform(), 0.5f, 20, 10, 90, true);
    // 40 frames are about 0.67 s, longer than the 0.5 s shake, so the last check sees the rotation
    // after its end. The extra 0.01 in the upper bound leaves room for float rounding.
    for (int i = 0; i < 40; ++i) {
        e.tick(kFrame);
        maxOffset = std::max(maxOffset, std::fabs(o->transform().localRotation() - 30));
    }
    EXPECT_GT(maxOffset, 1);
    EXPECT_LE(maxOffset, 20.01f);
    EXPECT_NEAR(o->transform().localRotation(), 30, 1e-4);
}

TEST(Tween, NegativeOrNonFiniteDurationsGiveDeadTweens) {
    Engine e;
    float v = 0;
    auto bad = e.tweens().floatTo([&] { return v; }, [&](float x) { v = x; }, 1, -1);
    // NaN needs its own case because it compares false with everything, so a test for a negative
    // duration alone would let it through.
    auto nan = e.tweens().floatTo([&] { return v; }, [&](float x) { v = x; }, 1, std::nanf(""));
    bad->setEase(Ease::Linear).setDelay(1);  // configuring a dead tween is harmless
    run(e, 0.5f);
    EXPECT_FALSE(bad->isActive());
    EXPECT_FALSE(nan->isActive());
    EXPECT_EQ(v, 0);
}

TEST(Tween, DestroyingAnObjectKillsTheTweensTiedToItEvenWhenTiedAfterTheyStarted) {
    Engine e;
    engine::GameObject* kept = e.createObject("kept");
    engine::GameObject* gone = e.createObject("gone");
    engine::GameObject* other = e.createObject("other");
    float a = 0, b = 0, c = 0;
    e.tweens().floatTo([&] { return a; }, [&](float x) { a = x; }, 1, 1, kept);
    auto retied = e.tweens().floatTo([&] { return b; }, [&](float x) { b = x; }, 1, 1, kept);
    e.tweens().floatTo([&] { return c; }, [&](float x) { c = x; }, 1, 1, other);
    run(e, 0.1f);
    // Objects without a tween go first; then the tween tied anew goes with its new object.
    e.destroy(e.createObject("plain"));
    retied->setTarget(gone);
    e.destroy(gone);
    e.destroy(other);
    run(e, 0.1f);
    const float stoppedB = b, stoppedC = c;
    run(e, 0.3f);
    EXPECT_GT(a, 0.35f);
    EXPECT_EQ(b, stoppedB);
    EXPECT_EQ(c, stoppedC);
    EXPECT_LT(b, 0.3f);
}
