/*
 * Drives a TweenAnimation through a whole Engine in 1/60 s ticks and checks when it counts as
 * playing. The clip builds a fresh real-time tween for every play and ties it to object o, so a
 * restart shows in plays, progress in value, and destroying o ends the animation.
 */
#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "engine/tween/TweenAnimation.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// An animation whose clip moves `value` of the object `o` to 1 in half a second of real time.
struct Animated {
    Engine e;
    GameObject* o = e.createObject("banner");
    TweenAnimation* anim = e.createObject("player")->addComponent<TweenAnimation>();
    float value = 0;
    int plays = 0;
    Animated() {
        // The clip and its inner lambdas capture this, so an Animated must stay where it was
        // built; a copy's clip would write into the original.
        anim->clip = [this](Engine& engine) {
            ++plays;
            value = 0;
            auto t = engine.tweens().floatTo([this] { return value; },
                                             [this](float v) { value = v; }, 1, 0.5f, o);
            t->setRealTime();
            return t;
        };
    }
    void run(float seconds) {
        for (float t = 0; t < seconds; t += kFrame)
            e.tick(kFrame);
    }
};

}  // namespace

TEST(TweenAnimation, PlaysForTheLengthOfItsClipEvenWhenTimeStandsStill) {
    Animated a;
    a.e.clock().setTimeScale(0);
    EXPECT_FALSE(a.anim->isPlaying());
    a.anim->play();
    EXPECT_TRUE(a.anim->isPlaying());
    a.run(0.3f);
    EXPECT_TRUE(a.anim->isPlaying());
    a.run(0.3f);
    EXPECT_FALSE(a.anim->isPlaying());
    EXPECT_FLOAT_EQ(a.value, 1);
}

TEST(TweenAnimation, PlayingAgainStartsOverAndStopOrTheTargetsEndEndsIt) {
    Animated a;
    a.anim->play();
    a.run(0.3f);
    a.anim->play();
    EXPECT_EQ(a.plays, 2);
    a.run(0.3f);
    EXPECT_TRUE(a.anim->isPlaying());  // the first play would have ended by now
    a.anim->stop();
    EXPECT_FALSE(a.anim->isPlaying());
    a.anim->play();
    a.e.destroy(a.o);
    // The end of the target is checked after one more frame, not straight after destroy().
    a.e.tick(kFrame);
    EXPECT_FALSE(a.anim->isPlaying());
}
