#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Localization.h"
#include "engine/scene/Engine.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/diagnostics/FPSDisplay.h"
#include "game/persistence/GameSettings.h"
#include "game/persistence/SavedSettings.h"
#include "game/scenes/FpsDisplayObject.h"
#include "tests/support/ForgottenRun.h"
#include "tests/support/TestLanguages.h"

namespace {

using Halvo::FPSDisplay;

// An unknown zone gives -1, so a missing or renamed zone cannot pass for one with a count of 0.
int zone(const char* name) {
    for (const auto& [z, count] : FPSDisplay::fpsZone) {
        if (z == name)
            return count;
    }
    return -1;
}

class FpsDisplayTest : public testing::Test {
protected:
    ForgottenRun forgotten;  // class-wide state: forgotten before the test and after it
    void SetUp() override {
        Halvo::GameSettings::Init({});
        e.setService<engine::Localization>(&tables);
        display = Halvo::buildFpsDisplay(e);

        e.tick(1.0f / 60);  // its start applies the setting (off)
        FPSDisplay::SetActive(true);
    }
    void frames(int n, float seconds) {
        for (int i = 0; i < n; ++i)
            e.tick(seconds);
    }
    std::string text() const {
        return FPSDisplay::instance->fpsText ? FPSDisplay::instance->fpsText->text : "<none>";
    }
    engine::Localization tables = TestLanguages::load();
    engine::Engine e;
    engine::GameObject* display = nullptr;
};

// The three zone counts of a case add up to its frames, as in 3 + 7 + 290 = 300, because at normal
// speed each frame lands in one zone.
struct RateCase {
    float frameSeconds;
    int frames;
    int high, middle, low;  // from the smoothing: the first frames still read faster
    const char* text;
};

class FpsZones : public FpsDisplayTest, public testing::WithParamInterface<RateCase> {};

TEST_P(FpsZones, SteadyFramesLandInTheirZoneOnceTheSmoothingHasCaughtUp) {
    const RateCase c = GetParam();
    frames(c.frames, c.frameSeconds);
    EXPECT_EQ(FPSDisplay::ImageCount, c.frames);
    EXPECT_EQ(zone(FPSDisplay::kZoneHigh), c.high);
    EXPECT_EQ(zone(FPSDisplay::kZoneMiddle), c.middle);
    EXPECT_EQ(zone(FPSDisplay::kZoneLow), c.low);
    // After 300 frames the share still missing from the smoothed time, 0.9^300, is negligible, so
    // the text shows the true rate.
    EXPECT_EQ(text(), c.text);
}

TEST_F(FpsDisplayTest, TheRateIsWrittenWithTheLanguagesUnit) {
    ASSERT_TRUE(tables.setLanguage("fr"));
    frames(300, 1.0f / 60);
    EXPECT_EQ(text(), "60 i/s");
}

// The smoothed time after n frames of d seconds is d × (1 − 0.9^n): at 40 fps it reads 59.5
// or more for the first 10 frames; at 20 fps for the first 3, then 30 or more up to frame 10.
INSTANTIATE_TEST_SUITE_P(Rates, FpsZones,
                         testing::Values(RateCase{1.0f / 60, 300, 300, 0, 0, "60 fps"},
                                         RateCase{1.0f / 40, 300, 10, 290, 0, "40 fps"},
                                         RateCase{1.0f / 20, 300, 3, 7, 290, "20 fps"}));

TEST_F(FpsDisplayTest, APausedOrSlowedFrameIsCountedButInNoZone) {
    frames(10, 1.0f / 60);
    e.clock().setTimeScale(0);
    frames(5, 1.0f / 60);
    e.clock().setTimeScale(0.5f);
    frames(5, 1.0f / 60);
    // All 10 + 5 + 5 frames are counted, but only the first 10, run at normal time scale, reach a
    // zone.
    EXPECT_EQ(FPSDisplay::ImageCount, 20);
    EXPECT_EQ(zone(FPSDisplay::kZoneHigh), 10);
    EXPECT_EQ(zone(FPSDisplay::kZoneMiddle) + zone(FPSDisplay::kZoneLow), 0);
}

TEST_F(FpsDisplayTest, HidingStopsTheCountsAndShowingAgainRestartsThem) {
    frames(10, 1.0f / 60);
    FPSDisplay::SetActive(false);
    frames(10, 1.0f / 60);
    // The 10 frames run while hidden add nothing, and the old count stays readable until the
    // display is shown again.
    EXPECT_EQ(FPSDisplay::ImageCount, 10);
    EXPECT_FALSE(FPSDisplay::instance->fpsText->gameObject().activeSelf());
    FPSDisplay::SetActive(true);
    EXPECT_EQ(FPSDisplay::ImageCount, 0);
    EXPECT_EQ(zone(FPSDisplay::kZoneHigh), 0);
    EXPECT_TRUE(FPSDisplay::instance->fpsText->gameObject().activeSelf());
}

TEST_F(FpsDisplayTest, TheMarkTakesTheColourOfTheZone) {
    frames(60, 1.0f / 60);
    // Copied by value, because the slow frames below change the image's colour.
    const engine::Color fast = FPSDisplay::instance->fpsHighLowImage->color;
    // 120 frames are enough for the smoothed time to leave 60 fps behind and settle near 15 fps.
    // Only the balance of red and green is compared, so the exact shades may change.
    frames(120, 1.0f / 15);
    const engine::Color slow = FPSDisplay::instance->fpsHighLowImage->color;
    EXPECT_GT(fast.g, fast.r);
    EXPECT_GT(slow.r, slow.g);
}

TEST_F(FpsDisplayTest, ALaterCopyRemovesItselfAndTheFirstSurvivesSceneLoads) {
    e.registerScene("next", [](engine::Engine&) {});
    // The second copy is built while the first is the instance. After the load and a frame, both
    // the instance and the lookup by name must still lead to the first.
    Halvo::buildFpsDisplay(e);
    e.loadScene("next");
    e.tick(1.0f / 60);
    ASSERT_NE(FPSDisplay::instance, nullptr);
    EXPECT_EQ(&FPSDisplay::instance->gameObject(), display);
    EXPECT_EQ(e.find("FPSDisplay"), display);
}

TEST(FpsDisplayAlone, WithoutADisplayShowingItOnlyWarns) {
    std::vector<std::string> lines;
    engine::Log::setEnabled(true);
    engine::Log::setSink([&](engine::LogLevel, std::string_view l) { lines.emplace_back(l); });
    // The flag is static and may still be set by an earlier test, so it is cleared to make the
    // final check meaningful.
    FPSDisplay::isActive = false;
    FPSDisplay::SetActive(true);
    // The sink holds a reference to `lines`, so it is removed before that vector goes out of
    // scope.
    engine::Log::setSink({});
    engine::Log::setEnabled(false);
    EXPECT_FALSE(FPSDisplay::isActive);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Found no instance for FPS counter"), std::string::npos);
}

}  // namespace
