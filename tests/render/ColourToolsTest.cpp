/*
 * Checks conversion between RGB and HSV and the blending of gradients. Hue is a fraction of the
 * colour circle, so 1 is a full turn, and each table row is tested in both directions.
 */
#include <gtest/gtest.h>

#include "engine/render/ColorHsv.h"
#include "engine/render/Gradient.h"

using engine::Color;

namespace {

struct HsvCase {
    Color rgb;
    engine::ColorHsv hsv;
};

class HsvConversion : public testing::TestWithParam<HsvCase> {};

// For {0.2, 0.2, 0.8} the value is 0.8 and the saturation (0.8 - 0.2) / 0.8 = 0.75. Grey has no
// hue and reads as 0.
INSTANTIATE_TEST_SUITE_P(Colours, HsvConversion,
                         testing::Values(HsvCase{{1, 0, 0}, {0, 1, 1}},
                                         HsvCase{{0, 0.5f, 0}, {1 / 3.0f, 1, 0.5f}},
                                         HsvCase{{0.2f, 0.2f, 0.8f}, {2 / 3.0f, 0.75f, 0.8f}},
                                         HsvCase{{1, 0, 0.5f}, {11 / 12.0f, 1, 1}},
                                         HsvCase{{0.4f, 0.4f, 0.4f}, {0, 0, 0.4f}}));

TEST_P(HsvConversion, GoesBothWays) {
    const auto [rgb, hsv] = GetParam();
    const engine::ColorHsv got = engine::ColorHsv::fromRgb(rgb);
    EXPECT_NEAR(got.h, hsv.h, 1e-5);
    EXPECT_NEAR(got.s, hsv.s, 1e-5);
    EXPECT_NEAR(got.v, hsv.v, 1e-5);
    // HSV holds no alpha, so the caller supplies it.
    const Color back = hsv.toRgb(0.3f);
    EXPECT_NEAR(back.r, rgb.r, 1e-5);
    EXPECT_NEAR(back.g, rgb.g, 1e-5);
    EXPECT_NEAR(back.b, rgb.b, 1e-5);
    EXPECT_FLOAT_EQ(back.a, 0.3f);
}

TEST(ColorHsv, AHueOutsideTheCircleWrapsAround) {
    EXPECT_EQ((engine::ColorHsv{1, 1, 1}.toRgb()), (Color{1, 0, 0}));
    // -2/3 plus one full turn is 1/3, which is green.
    const Color wrapped = engine::ColorHsv{-2 / 3.0f, 1, 1}.toRgb();
    EXPECT_NEAR(wrapped.r, 0, 1e-5);
    EXPECT_NEAR(wrapped.g, 1, 1e-5);
    EXPECT_NEAR(wrapped.b, 0, 1e-5);
}

TEST(Gradient, BlendsBetweenSortedKeysAndHoldsItsEnds) {
    // The keys are given out of order. 0.875 lies halfway between 0.75 and 1, so alpha blends to
    // 0.5 as well.
    const engine::Gradient g{{1, {0, 0, 1, 0}}, {0.25f, {1, 0, 0, 1}}, {0.75f, {0, 1, 0, 1}}};
    EXPECT_EQ(g.evaluate(-1), (Color{1, 0, 0, 1}));
    EXPECT_EQ(g.evaluate(0.1f), (Color{1, 0, 0, 1}));
    EXPECT_EQ(g.evaluate(0.5f), (Color{0.5f, 0.5f, 0, 1}));
    EXPECT_EQ(g.evaluate(0.875f), (Color{0, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(g.evaluate(2), (Color{0, 0, 1, 0}));
    EXPECT_EQ(engine::Gradient{}.evaluate(0.5f), Color::white());
}

}  // namespace
