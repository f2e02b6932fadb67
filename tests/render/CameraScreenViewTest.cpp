/*
 * Checks that a CameraScreenView serves as the engine's screen view while it lives, and maps
 * pixels through the main camera or a default view.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/CameraScreenView.h"
#include "engine/scene/Engine.h"

TEST(CameraScreenView, FingersMapThroughTheMainCamera) {
    engine::Engine e;
    e.input().setScreenSize({540, 960});
    engine::CameraScreenView view(e);
    // No camera yet: the default view (10 units over the screen height, at the origin).
    EXPECT_NEAR(engine::screenToWorld(e, {540, 480}).x, 2.8125f, 1e-5);
    auto* cam = e.createObject("camera")->addComponent<engine::Camera>();
    cam->orthographicSize = 10;
    cam->transform().setPosition({1, 2, -10});
    const engine::Vec2 right = engine::screenToWorld(e, {540, 480});
    // 960 pixels over 20 units is 48 per unit; 270 pixels right of centre is 5.625.
    EXPECT_NEAR(right.x, 1 + 5.625f, 1e-4);
    EXPECT_NEAR(right.y, 2, 1e-4);
}

TEST(CameraScreenView, LeavingRemovesTheService) {
    engine::Engine e;
    { engine::CameraScreenView view(e); }
    EXPECT_EQ(e.service<engine::ScreenView>(), nullptr);
}
