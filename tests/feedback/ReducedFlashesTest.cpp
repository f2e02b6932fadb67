#include <algorithm>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "game/feedback/CameraShake.h"
#include "game/feedback/FlashingScreen.h"
#include "game/feedback/ReducedFlashes.h"
#include "game/persistence/SavedSettings.h"
#include "tests/feedback/FeedbackFixture.h"
#include "tests/support/ForgottenRun.h"

using namespace Halvo;
using engine::Vec3;
using feedback_test::FeedbackFixture;
using feedback_test::kFrame;

namespace {

// The most events that fall inside any one second.
int mostInOneSecond(const std::vector<double>& times) {
    int most = 0;
    // A busiest window can always be moved to begin at one of its events, so trying each event as
    // the start is enough. The end is excluded: times 0, 0.5 and 1.0 give 2, not 3. An empty list
    // gives 0.
    for (double start : times) {
        const auto n = std::count_if(times.begin(), times.end(),
                                     [start](double t) { return t >= start && t < start + 1; });
        most = std::max(most, static_cast<int>(n));
    }
    return most;
}

class ReducedFlashesTest : public FeedbackFixture {
protected:
    ForgottenRun forgotten;  // class-wide state: forgotten before the test and after it
    void reduce(bool on) {
        SavedSettings::ResetForNewRun();
        SavedSettings::Instance().Register(settingName(SettingsBoolEnum::ReducedFlashes), on,
                                           nullptr);
    }
    FlashingScreen* flash() {
        engine::GameObject* o = make("flash");
        group = o->addComponent<engine::CanvasGroup>();
        group->alpha = 0;
        auto* f = o->addComponent<FlashingScreen>();
        f->thisImage = o->addComponent<engine::UiImage>();
        return f;
    }
    engine::Transform* shakenCamera() {
        engine::GameObject* o = make("Main Camera");
        o->transform().setLocalPosition({1, 2, -10});
        o->addComponent<engine::Camera>();
        o->addComponent<CameraShake>();
        return &o->transform();
    }

    engine::CanvasGroup* group = nullptr;
};

}  // namespace

TEST_F(ReducedFlashesTest, FlashesStartUnderThreeTimesASecond) {
    struct Case {
        const char* what;
        bool reduced;
        float requestEvery;  // seconds between requests; 0: one request
        int quantity;
        float outTime;
        int atMostPerSecond;
        int atLeastPerSecond;
    } cases[] = {
        {"requests at 10 Hz, option off", false, 0.1f, 1, 0.3f, 11, 9},
        {"requests at 10 Hz", true, 0.1f, 1, 0.3f, 3, 2},
        {"one request of ten quick flashes", true, 0, 10, 0.05f, 3, 2},
        {"requests at 2 Hz pass them all", true, 0.5f, 1, 0.3f, 2, 2},
    };
    // With starts at least 0.4 s apart, a second can hold three of them (0, 0.4, 0.8) but not
    // four. The lower bounds matter as well: without them, a limiter that dropped every flash
    // would pass.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reduce(c.reduced);
        FlashingScreen* f = flash();
        std::vector<double> starts;
        // The huge starting value makes the first frame send a request at once.
        float previous = 0, sinceRequest = 1e9f;
        for (int frame = 0; frame < 180; ++frame) {
            // The small allowance is for float rounding: six frames of 1/60 s may add up to just
            // under 0.1, which would delay the request by a frame.
            if (c.requestEvery > 0 ? sinceRequest >= c.requestEvery - 1e-4f : frame == 0) {
                f->Flash(c.outTime, c.quantity);
                sinceRequest = 0;
            }
            e.tick(kFrame);
            sinceRequest += kFrame;
            // These flashes jump to full and then only fade, so a rise in alpha marks a start.
            if (group->alpha > previous)
                starts.push_back(e.clock().realTime());
            previous = group->alpha;
        }
        EXPECT_LE(mostInOneSecond(starts), c.atMostPerSecond);
        EXPECT_GE(mostInOneSecond(starts), c.atLeastPerSecond);
        // The flash must be gone before the next case makes its own, because a second
        // FlashingScreen does not stay beside a living one.
        e.destroy(&f->gameObject());
        e.tick(kFrame);
    }
}

TEST_F(ReducedFlashesTest, AFlashThatMustWaitFadesWhatShowsInsteadOfFreezing) {
    reduce(true);
    FlashingScreen* f = flash();
    f->Flash(1.0f, 1);
    run(0.1f);
    f->Flash(1.0f, 1);  // too soon: it waits, and the first one goes on fading out
    const float before = group->alpha;
    run(0.1f);
    EXPECT_LT(group->alpha, before);
    // Now 0.5 s after the first flash, which alone would have faded to about 0.5. A value above
    // 0.8 is possible only because the second one started at about 0.4 s and has faded for just
    // 0.1 s.
    run(0.3f);
    EXPECT_GT(group->alpha, 0.8f);  // the waiting flash has started, once 0.4 s had passed
}

TEST_F(ReducedFlashesTest, ShakesGlideWithFewTurnsAndEndAtRest) {
    struct Case {
        bool reduced;
        bool smooth;
    } cases[] = {{false, false}, {true, true}};
    const Vec3 rest{1, 2, -10};
    const float amount = 0.1f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reduced ? "reduced" : "full");
        reduce(c.reduced);
        engine::Transform* cam = shakenCamera();
        std::vector<double> turns;
        // lastStep starts at zero, so the first movement has no direction to compare with; along
        // becomes 0 and it counts as a turn.
        Vec3 last = rest, lastStep{};
        float largestStep = 0;
        for (int frame = 0; frame < 120; ++frame) {
            if (frame % 6 == 0)
                CameraShake::Shake(1.0f, amount);  // requests at 10 Hz
            e.tick(kFrame);
            const Vec3 pos = cam->localPosition();
            EXPECT_LE((pos - rest).length(), amount + 1e-5f);
            const Vec3 step = pos - last;
            largestStep = std::max(largestStep, step.length());
            // A turn is a change of direction; a frame that stands still is none.
            if (step.length() > 1e-6f) {
                // The cosine of the angle between two moves: 1 means straight on. The limit of
                // 0.999 allows about 2.6 degrees, so rounding on a straight glide is not taken for
                // a turn. The length check avoids dividing by zero.
                const float along =
                    lastStep.length() > 0
                        ? (step.x * lastStep.x + step.y * lastStep.y + step.z * lastStep.z) /
                              (step.length() * lastStep.length())
                        : 0;
                if (along < 0.999f)
                    turns.push_back(e.clock().time());
                lastStep = step;
            }
            last = pos;
        }
        // A glide covers at most the sphere's diameter in one interval.
        const float smoothStep = 2 * amount * kFrame / ReducedFlashes::kMinInterval + 1e-4f;
        // With an interval of 0.4 s the limit is 2 * 0.1 / 60 / 0.4, about 0.0083 per frame. The
        // full shake must exceed both limits, which proves that the measurements can tell the two
        // kinds apart.
        if (c.smooth) {
            EXPECT_LE(largestStep, smoothStep);
            EXPECT_LE(mostInOneSecond(turns), 3);
        } else {
            EXPECT_GT(largestStep, smoothStep);
            EXPECT_GT(mostInOneSecond(turns), 30);
        }
        // The last request came at frame 114 and asked for one second, so two more seconds outlast
        // it. The position must equal the rest exactly, with no drift left over.
        run(2.0f);
        EXPECT_EQ(cam->localPosition(), rest);
        e.destroy(&cam->gameObject());
        e.tick(kFrame);
    }
}

TEST_F(ReducedFlashesTest, TheDangerBlinkIsSlowedUnderThreeASecond) {
    struct Case {
        bool reduced;
        float halfPeriod;
        float blinksPerSecond;
    } cases[] = {{false, 0.1f, 5}, {true, 0.1f, 2.5f}, {true, 0.5f, 1}, {false, 0.5f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.halfPeriod);
        reduce(c.reduced);
        const float shown = ReducedFlashes::BlinkHalfPeriod(c.halfPeriod);
        // One blink is two half periods. 0.1 s gives 1 / 0.2 = 5 blinks a second; reduced, the
        // half period is stretched to 0.2 s, giving 2.5. At 0.5 s the rate is already 1, so the
        // option changes nothing.
        EXPECT_FLOAT_EQ(1 / (2 * shown), c.blinksPerSecond);
    }
}

TEST(FlashRateLimit, PassesOncePerInterval) {
    FlashRateLimit limit(0.4);
    std::vector<double> passed;
    for (int i = 0; i < 16; ++i) {
        // Multiples of 0.125 are exact in binary, so the passed times can be compared for
        // equality. After a pass at 0, 0.375 is too early and 0.5 is the next to pass. The last
        // pass is at 1.5, so 1.75 is refused and 2.0 accepted.
        const double t = i * 0.125;
        if (limit.tryPass(t))
            passed.push_back(t);
    }
    EXPECT_EQ(passed, (std::vector<double>{0, 0.5, 1.0, 1.5}));
    EXPECT_FALSE(limit.wouldPass(1.75));
    EXPECT_TRUE(limit.wouldPass(2.0));
}
