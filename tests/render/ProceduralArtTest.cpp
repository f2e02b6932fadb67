/*
 * Checks the pictures painted in code, the palette and the image blending beneath them.
 * ProceduralArt fills a sprite library with named pictures at a given resolution, and the tests
 * look them up by name or read single pixels. The palette colours are judged by contrast ratio and
 * by distance from each other, so a changed colour fails here if it becomes hard to tell apart.
 */
#include <gtest/gtest.h>

#include "engine/render/Palette.h"
#include "engine/render/ProceduralArt.h"

using namespace engine;

namespace {

// The channels are made linear before they are weighted. The weights add up to 1, so black gives 0
// and white gives 1.
float luminance(Color c) {
    auto lin = [](float v) {
        return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}

// Runs from 1 for equal colours to 1.05 / 0.05 = 21 for black and white. The order of the
// arguments does not matter, and the added 0.05 keeps the divisor above zero.
float contrast(Color a, Color b) {
    float la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

}  // namespace

TEST(ProceduralArt, PaintsEveryNamedPicture) {
    SpriteLibrary lib;
    ProceduralArt::addAll(lib, 64);
    for (const char* name :
         {"white",      "panel",       "disc",        "StickRing",  "MatchRing",     "DangerRing",
          "halo",       "dock_circle", "dock_square", "dock_long",  "dock_triangle", "beacon",
          "spark",      "sun_core",    "sun_corona",  "sun_rays",   "icon_pause",    "icon_play",
          "icon_heart", "icon_star",   "icon_bolt",   "icon_check", "icon_cross",    "icon_back"}) {
        const Sprite* s = lib.find(name);
        // Stops the test when a picture is missing, as the next line reads through the pointer.
        ASSERT_NE(s, nullptr) << name;
        EXPECT_FALSE(s->image.empty()) << name;
    }
}

TEST(ProceduralArt, DiscIsOpaqueInsideClearOutsideAndSoftAtTheEdge) {
    Sprite s = ProceduralArt::disc(64);
    const Image& img = s.image;
    EXPECT_FLOAT_EQ(img.at(32, 32).a, 1);
    EXPECT_FLOAT_EQ(img.at(0, 0).a, 0);
    int partial = 0;
    // The middle row crosses the rim twice, on the left and on the right.
    for (int x = 0; x < 64; ++x) {
        float a = img.at(x, 32).a;
        if (a > 0.05f && a < 0.95f)
            ++partial;
    }
    EXPECT_GE(partial, 2);  // one blended pixel on each side at least
    EXPECT_FLOAT_EQ(s.worldSize().x, 1);
}

TEST(ProceduralArt, ResolutionBelowSixteenIsRaised) {
    SpriteLibrary lib;
    ProceduralArt::addAll(lib, 2);
    EXPECT_GE(lib.find("disc")->image.width(), 16);
}

TEST(Palette, ElementColoursStandOutFromTheBackgroundAndCarryADarkOutlinedNumber) {
    for (Color c : Palette::elements()) {
        EXPECT_GE(contrast(c, Palette::background()), 3.0f);
        // The number is white with a dark outline: the outline must separate it from the disc.
        EXPECT_GE(contrast(c, Palette::textOutline()), 4.5f);
    }
}

TEST(Palette, ElementColoursDifferFromEachOther) {
    auto colours = Palette::elements();
    for (std::size_t i = 0; i < colours.size(); ++i) {
        // Starting after i compares each pair once and no colour with itself.
        for (std::size_t j = i + 1; j < colours.size(); ++j) {
            Color a = colours[i], b = colours[j];
            float d = std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
            EXPECT_GT(d, 0.3f) << i << " and " << j;
        }
    }
}

TEST(Image, BlendComposesOverAndIgnoresOutsidePixels) {
    Image img(2, 1);
    img.set(0, 0, Color{0, 0, 1, 1});
    img.blend(0, 0, Color{1, 0, 0, 1}, 0.5f);
    Color c = img.at(0, 0);
    // Half red over opaque blue: red is 1 × 0.5, blue 1 × (1 - 0.5), and alpha stays 1.
    EXPECT_NEAR(c.r, 0.5f, 0.01f);
    EXPECT_NEAR(c.b, 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(c.a, 1);
    img.blend(1, 0, Color{1, 1, 1, 1}, 0.25f);  // over transparent: keeps the colour
    EXPECT_NEAR(img.at(1, 0).r, 1, 0.01f);
    EXPECT_NEAR(img.at(1, 0).a, 0.25f, 0.01f);
    // The image is 2 × 1, so the write is dropped and the read gives clear instead of touching
    // other memory.
    img.set(5, 5, Color::white());
    EXPECT_EQ(img.at(5, 5), Color::clear());
}
