/*
 * Checks the orthographic camera's arithmetic and the choice of the main camera. One scale serves
 * both axes, so pixels stay square; it comes from the orthographic size or, in a window too narrow
 * for the minimum width, from that width. The first enabled camera is both the main camera and the
 * engine's ScreenView service, so enabling and disabling cameras moves that role between them.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"

using engine::Camera;
using engine::Engine;
using engine::Vec2;
using engine::Vec3;

namespace {

// A minimum width of 0 leaves the orthographic size alone to set the scale.
Camera* makeCamera(Engine& e, float size, float minWidth = 0) {
    auto* cam = e.createObject("camera")->addComponent<Camera>();
    cam->orthographicSize = size;
    cam->minVisibleWidth = minWidth;
    return cam;
}

}  // namespace

TEST(Camera, TallScreenShowsTheOrthographicSizeFromCentreToTop) {
    Engine e;
    Camera* cam = makeCamera(e, 5);
    Vec2 screen{540, 960};
    // 960 pixels over a full height of 2 × 5 units gives 96, and 540 / 96 gives the width of
    // 5.625.
    EXPECT_FLOAT_EQ(cam->pixelsPerUnit(screen), 96);
    auto view = cam->viewRect(screen);
    EXPECT_FLOAT_EQ(view.h, 10);
    EXPECT_FLOAT_EQ(view.w, 5.625f);
}

struct NarrowCase {
    Vec2 screen;
    float halfHeight;
};

class CameraNarrow : public testing::TestWithParam<NarrowCase> {};

TEST_P(CameraNarrow, KeepsTheMinimumWidthInViewWithoutStretching) {
    Engine e;
    Camera* cam = makeCamera(e, 4, 6);
    auto c = GetParam();
    // The half height is the larger of the size, 4, and half the minimum width times height over
    // width. For 300 × 1000 that is 3 × 1000 / 300 = 10; for 600 × 800 both give 4, the point
    // where the rule changes over.
    EXPECT_NEAR(cam->effectiveHalfHeight(c.screen), c.halfHeight, 1e-4);
    auto view = cam->viewRect(c.screen);
    EXPECT_GE(view.w, 6 - 1e-4);
    // Square pixels: the world rectangle has the shape of the window.
    EXPECT_NEAR(view.w / view.h, c.screen.x / c.screen.y, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Shapes, CameraNarrow,
                         testing::Values(NarrowCase{{1000, 500}, 4},  // wide: size rules
                                         NarrowCase{{300, 1000}, 10},
                                         NarrowCase{{20, 400}, 60},  // a sliver of a window
                                         NarrowCase{{600, 800}, 4}));

TEST(Camera, ScreenAndWorldPointsRoundTripAroundAMovedCamera) {
    Engine e;
    Camera* cam = makeCamera(e, 5);
    cam->transform().setPosition({2, -1, -10});
    Vec2 screen{540, 960};
    Vec2 centre = cam->worldToScreenPoint(Vec3{2, -1, 0}, screen);
    EXPECT_FLOAT_EQ(centre.x, 270);
    EXPECT_FLOAT_EQ(centre.y, 480);
    Vec3 w = cam->screenToWorldPoint(Vec2{100, 900}, screen);
    Vec2 back = cam->worldToScreenPoint(w, screen);
    EXPECT_NEAR(back.x, 100, 1e-3);
    EXPECT_NEAR(back.y, 900, 1e-3);
}

TEST(Camera, EmptyScreenGivesNoScaleAndTheCameraPositionForAnyPoint) {
    Engine e;
    Camera* cam = makeCamera(e, 5);
    cam->transform().setPosition({1, 2, 0});
    // A scale of 0 cannot be divided by, so the conversion below falls back to the camera's
    // position.
    EXPECT_EQ(cam->pixelsPerUnit({0, 0}), 0);
    Vec3 w = cam->screenToWorldPoint(Vec2{10, 10}, Vec2{0, 0});
    EXPECT_EQ(w, (Vec3{1, 2, 0}));
}

TEST(Camera, MainIsTheFirstEnabledCamera) {
    Engine e;
    EXPECT_EQ(Camera::main(e), nullptr);
    Camera* a = makeCamera(e, 5);
    Camera* b = makeCamera(e, 3);
    EXPECT_EQ(Camera::main(e), a);
    a->setEnabled(false);
    EXPECT_EQ(Camera::main(e), b);
}

TEST(Camera, TheMainCameraIsTheEnginesViewOfTheScreen) {
    Engine e;
    e.input().setScreenSize({540, 960});
    EXPECT_EQ(e.service<engine::ScreenView>(), nullptr);
    Camera* a = makeCamera(e, 5);
    a->transform().setPosition({3, 0, -10});
    ASSERT_EQ(e.service<engine::ScreenView>(), a);
    Vec2 w = engine::screenToWorld(e, {270, 480});
    EXPECT_FLOAT_EQ(w.x, 3);
    Camera* b = makeCamera(e, 5);
    // Disabling the first camera hands the service to the second, which was waiting; disabling
    // that one too leaves none.
    a->setEnabled(false);
    EXPECT_EQ(e.service<engine::ScreenView>(), b);
    b->setEnabled(false);
    EXPECT_EQ(e.service<engine::ScreenView>(), nullptr);
}
