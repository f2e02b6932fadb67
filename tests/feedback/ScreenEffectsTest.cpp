/*
 * Exercises the visual effects on a real engine: expanding pings, screen flashes, camera shake,
 * colour pulses, background cycling and camera fitting. The fixture builds a flash or a camera on
 * request, and the tests advance whole frames and read the colour, alpha, scale or position that
 * the component wrote. Many samples are placed between two phases of an effect, so a changed
 * duration can break a check without the effect being wrong. Components that restore something are
 * also checked for giving back the exact starting value.
 */
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "game/feedback/Camera2dAdjust.h"
#include "game/feedback/CameraShake.h"
#include "game/feedback/ExpandAndFade.h"
#include "game/feedback/FlashingScreen.h"
#include "game/feedback/PingPong.h"
#include "game/feedback/UiColorPulse.h"
#include "game/feedback/cameraBgColorCycling.h"
#include "game/feedback/spriteColorPulse.h"
#include "tests/feedback/FeedbackFixture.h"

using namespace Halvo;
using engine::Color;
using engine::Vec3;
using feedback_test::FeedbackFixture;
using feedback_test::kFrame;

namespace {

class ScreenEffects : public FeedbackFixture {
protected:
    // Each call points group and image at the new object, so a test that needs an earlier flash
    // has to keep its own pointers.
    FlashingScreen* flash() {
        engine::GameObject* o = make("flash");
        group = o->addComponent<engine::CanvasGroup>();
        group->alpha = 0;
        image = o->addComponent<engine::UiImage>();
        auto* f = o->addComponent<FlashingScreen>();
        f->thisImage = image;
        return f;
    }
    engine::Camera* camera() {
        engine::GameObject* o = make("Main Camera");
        // Away from the origin, so a shake that ended at zero instead of at the resting position
        // would be noticed.
        o->transform().setLocalPosition({1, 2, -10});
        return o->addComponent<engine::Camera>();
    }

    engine::CanvasGroup* group = nullptr;
    engine::UiImage* image = nullptr;
};

}  // namespace

TEST(PingPong, RisesAndFallsWithThePeriod) {
    EXPECT_FLOAT_EQ(PingPong(0.25f, 0.5f), 0.25f);
    // The value rises for one length and falls for the next: 0.75 is 0.25 past the peak at 0.5,
    // giving 0.5 - 0.25 = 0.25. A length of 0 has to give 0 rather than a division by zero.
    EXPECT_FLOAT_EQ(PingPong(0.75f, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(PingPong(1.0f, 0.5f), 0);
    EXPECT_FLOAT_EQ(PingPong(3, 0), 0);
}

TEST_F(ScreenEffects, ExpandAndFadeOnAnInactiveObjectShowsItAndPlaysEachTime) {
    engine::GameObject* o = make("ping");
    auto* sprite = o->addComponent<engine::SpriteRenderer>("halo", Color{1, 1, 1, 0.8f});
    // Inactive before the component is added, so the activation seen below comes from Play().
    o->setActive(false);
    auto* ping = o->addComponent<ExpandAndFade>();
    EXPECT_EQ(ping->sprite, sprite);
    ping->Play(3, 0.2f);
    EXPECT_TRUE(o->activeSelf());
    // Three plays of 0.2 s take 0.6 s. At 0.1 s the first is halfway, at 0.3 s one is finished and
    // the second is running, and at 0.8 s all are over and the counter is back at 0.
    run(0.1f);
    EXPECT_GT(o->transform().localScale().x, 1);
    EXPECT_LT(sprite->color.a, 0.8f);
    run(0.2f);
    EXPECT_EQ(ping->playedCount, 1);
    run(0.5f);
    EXPECT_EQ(ping->playedCount, 0);  // all three done
    EXPECT_TRUE(o->activeSelf());
}

TEST_F(ScreenEffects, ExpandAndFadeCanHideOrDestroyItsObjectAfterwards) {
    engine::GameObject* hide = make("hide");
    hide->addComponent<engine::SpriteRenderer>("halo");
    // Both options are set before construction ends, so the component has them from its start.
    e.beginConstruction();
    auto* a = hide->addComponent<ExpandAndFade>();
    a->setInactiveAfterAnimation = true;
    a->durationInSeconds = 0.1f;
    e.endConstruction();
    engine::GameObject* gone = make("gone");
    gone->addComponent<engine::SpriteRenderer>("halo");
    gone->addComponent<ExpandAndFade>()->destroyAfterAnimation = true;
    // The object will be destroyed while the test runs, so its end can be read only through a
    // handle, not through the raw pointer.
    engine::Handle<engine::GameObject> goneHandle(gone);
    run(0.7f);
    EXPECT_FALSE(hide->activeSelf());
    EXPECT_EQ(hide->transform().localScale(), (Vec3{1, 1, 0}));  // reset when hidden
    EXPECT_FALSE(goneHandle);
}

TEST_F(ScreenEffects, AnExpandAndFadeWithNothingToFadeHidesItsObject) {
    engine::GameObject* o = make("bare");
    o->addComponent<ExpandAndFade>();
    // Checked without a tick: the object is already hidden when addComponent returns.
    EXPECT_FALSE(o->activeSelf());
}

TEST_F(ScreenEffects, AWhiteFlashIsFullAtOnceThenFadesOutEachTime) {
    FlashingScreen* f = flash();
    f->Flash(0.5f, 2);
    e.tick(kFrame);
    EXPECT_EQ(group->alpha, 1);
    EXPECT_EQ(image->color, Color::white());
    EXPECT_EQ(f->state, FlashingScreenState::Out);
    // Two flashes of 0.5 s each: at about 0.27 s the first is halfway out, at 0.57 s it has been
    // counted and the second is running, and at 1.17 s both are over.
    run(0.25f);
    EXPECT_NEAR(group->alpha, 0.5f, 0.05f);
    run(0.3f);
    EXPECT_EQ(f->flashNumber, 1);
    run(0.6f);
    EXPECT_EQ(f->state, FlashingScreenState::Off);
    EXPECT_EQ(group->alpha, 0);
}

TEST_F(ScreenEffects, AFlashFadesInHoldsInRealTimeAndFadesOut) {
    FlashingScreen* f = flash();
    // Fade in for 1.9 s, hold for 0.12 s, fade out for 0.2 s. After 1 s the alpha is 1 / 1.9,
    // about 0.53. The sample at 1.95 s falls inside the short hold, which ends at 2.02 s.
    f->Flash(1.9f, 0.12f, 0.2f, 1, Color{1, 0, 0, 1});
    run(1.0f);
    EXPECT_NEAR(group->alpha, 1.0f / 1.9f, 0.02f);
    EXPECT_EQ(f->state, FlashingScreenState::In);
    run(0.95f);
    EXPECT_EQ(f->state, FlashingScreenState::On);
    e.clock().setTimeScale(0);  // the hold counts real time: a pause does not stretch it
    run(0.15f);
    EXPECT_EQ(f->state, FlashingScreenState::Out);
    e.clock().setTimeScale(1);
    run(0.25f);
    EXPECT_EQ(f->state, FlashingScreenState::Off);
}

TEST_F(ScreenEffects, OnlyTheFirstFlashStays) {
    FlashingScreen* first = flash();
    engine::GameObject* second = make("flash2");
    engine::Handle<engine::GameObject> h(second);
    // The second component removes its own object during this call, so second must not be used
    // afterwards.
    second->addComponent<FlashingScreen>();
    EXPECT_EQ(FlashingScreen::instance, first);
    EXPECT_FALSE(h);
}

TEST(FlashingScreenInstance, AnEngineTornDownWithItsFlashLeavesRoomForTheNextOne) {
    // No fixture destroys the object here; the engine's destructor has to clear the static
    // instance. In the second round a stale pointer would make the new flash give way to one that
    // no longer exists.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        engine::Engine e;
        engine::GameObject* o = e.createObject("flash");
        engine::Handle<engine::GameObject> kept(o);
        auto* f = o->addComponent<FlashingScreen>();
        e.tick(kFrame);
        EXPECT_TRUE(kept);
        EXPECT_EQ(FlashingScreen::instance, f);
    }
    EXPECT_EQ(FlashingScreen::instance, nullptr);
}

TEST_F(ScreenEffects, ShakeStaysWithinItsAmountAndEndsExactlyAtRest) {
    engine::Camera* cam = camera();
    cam->gameObject().addComponent<CameraShake>();
    CameraShake::Shake(0.5f, 0.1f);
    bool moved = false;
    // 25 frames are about 0.42 s, inside the 0.5 s shake. Movement is gathered over all frames,
    // since a single frame could happen to lie at the rest position.
    for (int i = 0; i < 25; ++i) {
        e.tick(kFrame);
        Vec3 d = cam->transform().localPosition() - Vec3{1, 2, -10};
        EXPECT_LE(d.length(), 0.1f + 1e-5f);
        moved = moved || d.length() > 0;
    }
    EXPECT_TRUE(moved);
    CameraShake::Shake(0.5f, 0.1f);  // a second shake replaces the first
    run(0.2f);
    // 0.2 s into a 0.5 s shake. If the longer one were still running 0.2 s later, the camera would
    // not be at rest; the replacement ended after 0.1 s.
    CameraShake::Shake(0.1f, 0.1f);
    run(0.2f);
    EXPECT_EQ(cam->transform().localPosition(), (Vec3{1, 2, -10}));
}

TEST_F(ScreenEffects, ShakeWithoutAShakeComponentDoesNothing) {
    engine::Camera* cam = camera();
    // Shake() is static and can be called when the camera has no CameraShake to carry it out; the
    // camera must then stay put.
    CameraShake::Shake(0.5f, 1);
    run(0.1f);
    EXPECT_EQ(cam->transform().localPosition(), (Vec3{1, 2, -10}));
}

TEST_F(ScreenEffects, SpritePulseRecordsItsColourOnceAndGivesItBack) {
    engine::GameObject* o = make("element");
    auto* sprite = o->addComponent<engine::SpriteRenderer>("disc", Color{0, 1, 0, 1});
    auto* pulse = o->addComponent<spriteColorPulse>();
    pulse->setActiveComponent(false);
    pulse->setActiveComponent(true);
    run(0.25f);
    EXPECT_GT(sprite->color.r, 0.3f);  // on its way to red
    pulse->setActiveComponent(true);   // already on: does not record the reddened colour
    pulse->setActiveComponent(false);
    EXPECT_EQ(sprite->color, (Color{0, 1, 0, 1}));
}

TEST_F(ScreenEffects, ImagePulseRunsItsPulsesThenStopsAndRestores) {
    engine::GameObject* o = make("bar");
    auto* img = o->addComponent<engine::UiImage>();
    img->color = Color{0, 0, 1, 1};
    e.beginConstruction();
    auto* pulse = o->addComponent<UiImagePulse>();
    pulse->Target = img;
    e.endConstruction();
    // Red peaks at 0.5 s and is back at 0 at 1.0 s with the component still enabled, so the colour
    // alone does not tell that the pulsing is over. By 1.6 s it has switched itself off.
    run(0.5f);
    EXPECT_NEAR(img->color.r, 1, 0.05f);
    run(0.5f);
    EXPECT_NEAR(img->color.r, 0, 0.05f);
    EXPECT_TRUE(pulse->enabled());
    run(0.6f);
    EXPECT_FALSE(pulse->enabled());
    EXPECT_EQ(img->color, (Color{0, 0, 1, 1}));
}

TEST_F(ScreenEffects, BackgroundCyclesBetweenItsTwoColours) {
    engine::Camera* cam = camera();
    cam->gameObject().addComponent<cameraBgColorCycling>();
    // Half of the change is done at 1.5 s and the second colour is reached at 3 s.
    run(1.5f);
    EXPECT_NEAR(cam->backgroundColor.r, 0.5f, 0.02f);
    run(1.5f);
    EXPECT_NEAR(cam->backgroundColor.b, 1, 0.02f);
}

TEST_F(ScreenEffects, CameraFitFollowsTheScreenProportions) {
    struct Case {
        engine::Vec2 screen;
        float size;
    };
    // The size depends on width divided by height: 0.5 and 0.5625 both give 4.26, 1 gives 3.96,
    // and 0.75 gives 3.9691.
    for (Case c : {Case{{500, 1000}, 4.26f}, Case{{800, 800}, 3.96f}, Case{{600, 800}, 3.9691f},
                   Case{{1080, 1920}, 4.26f}}) {
        e.input().setScreenSize(c.screen);
        engine::Camera* cam = camera();
        cam->gameObject().addComponent<Camera2dAdjust>()->mainCamera = cam;
        e.tick(kFrame);
        EXPECT_NEAR(cam->orthographicSize, c.size, 1e-3) << c.screen.x << "x" << c.screen.y;
        // Removed so that the next proportions are tried with a new camera and a new component.
        e.destroy(&cam->gameObject());
    }
}

TEST_F(ScreenEffects, CameraFitFollowsAWindowThatChangesShape) {
    engine::Camera* cam = camera();
    // mainCamera is left unassigned here, yet the camera on the same object must still be fitted.
    cam->gameObject().addComponent<Camera2dAdjust>();
    e.input().setScreenSize({800, 800});
    e.tick(kFrame);
    EXPECT_NEAR(cam->orthographicSize, 3.96f, 1e-4);
    // Changed after the first fit, so a component that measured the screen just once would keep
    // 3.96 and fail.
    e.input().setScreenSize({500, 1000});
    e.tick(kFrame);
    EXPECT_NEAR(cam->orthographicSize, 4.26f, 1e-4);
}
