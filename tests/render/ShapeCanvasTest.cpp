#include <gtest/gtest.h>

#include "engine/render/ShapeCanvas.h"

using namespace engine;

// Layers compose over each other, each shape in its own colour, with soft edges.
TEST(ShapeCanvas, LayersComposeOverEachOtherWithAntialiasedEdges) {
    ShapeCanvas c(32);
    c.fill([](Vec2 p) { return shape::circle(p, 0.8f); }, Color{1, 0, 0, 1});
    c.fill([](Vec2 p) { return shape::box(p, {0.3f, 0.3f}, 0); }, Color{0, 0, 1, 0.5f});
    const Image& img = c.image();
    const Color centre = img.at(16, 16);
    EXPECT_NEAR(centre.r, 0.5f, 0.02f) << "half-transparent blue over red";
    EXPECT_NEAR(centre.b, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(centre.a, 1);
    EXPECT_EQ(img.at(16, 4), (Color{1, 0, 0, 1})) << "red between the box and the rim";
    EXPECT_FLOAT_EQ(img.at(0, 0).a, 0) << "nothing outside the circle";
    int soft = 0;
    for (int x = 0; x < 16; ++x) {
        const float a = img.at(x, 16).a;
        soft += a > 0.05f && a < 0.95f ? 1 : 0;
    }
    EXPECT_GE(soft, 1);
}

TEST(ShapeCanvas, DistancesAreNegativeInsideAndZeroOnTheOutline) {
    EXPECT_FLOAT_EQ(shape::circle({0.5f, 0}, 0.5f), 0);
    EXPECT_LT(shape::box({0, 0}, {0.2f, 0.2f}, 0.05f), 0);
    EXPECT_NEAR(shape::ring({0.5f, 0}, 0.5f, 0.1f), -0.1f, 1e-6f);
    EXPECT_NEAR(shape::segment({0, 1}, {-1, 0}, {1, 0}), 1, 1e-6f);
    EXPECT_LT(shape::polygon({0, 0}, {{-1, -1}, {1, -1}, {0, 1}}), 0);
    EXPECT_GT(shape::polygon({0, 2}, {{-1, -1}, {1, -1}, {0, 1}}), 0);
}
