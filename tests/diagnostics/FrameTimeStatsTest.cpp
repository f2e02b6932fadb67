#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/Localization.h"
#include "engine/scene/Engine.h"
#include "game/diagnostics/BenchmarkResult.h"
#include "game/diagnostics/FPSDisplay.h"
#include "game/diagnostics/FrameTimes.h"
#include "tests/support/TestLanguages.h"

namespace {

using Halvo::BenchmarkResult;
using Halvo::FrameTimeStats;

std::vector<float> repeat(float seconds, int n) {
    // Parentheses pick the count-and-value constructor; braces would ask for a two-element list.
    return std::vector<float>(static_cast<std::size_t>(n), seconds);
}

TEST(FrameTimeStats, NoFramesGiveZeros) {
    const FrameTimeStats s = FrameTimeStats::Of({});
    EXPECT_EQ(s.frames, 0);
    EXPECT_EQ(s.maxMs, 0);
    EXPECT_EQ(s.over16_7ms, 0);
}

TEST(FrameTimeStats, PercentilesTakeTheNearestRankAndTheThresholdsAreStrict) {
    // 97 frames of 10 ms, one of exactly 16.7 ms, one of 20 ms and one of 50 ms, shuffled.
    std::vector<float> times = repeat(0.010f, 97);
    // Inserting out of order shows that the input need not be sorted. Sorted, ranks 1 to 97 hold
    // 10 ms, rank 98 holds 16.7, rank 99 holds 20 and rank 100 holds 50.
    times.insert(times.begin() + 3, 0.0167f);
    times.insert(times.begin() + 40, 0.050f);
    times.push_back(0.020f);
    const FrameTimeStats s = FrameTimeStats::Of(times);
    EXPECT_EQ(s.frames, 100);
    EXPECT_NEAR(s.meanMs, (97 * 10 + 16.7 + 20 + 50) / 100.0, 1e-3);
    EXPECT_NEAR(s.medianMs, 10, 1e-4);
    EXPECT_NEAR(s.p95Ms, 10, 1e-4);  // rank 95
    EXPECT_NEAR(s.p99Ms, 20, 1e-4);  // rank 99
    EXPECT_NEAR(s.maxMs, 50, 1e-4);
    EXPECT_EQ(s.over16_7ms, 2);  // 20 and 50: 16.7 itself is not over
    EXPECT_EQ(s.over33_3ms, 1);
}

TEST(FrameTimeStats, TheMedianOfAnEvenCountIsBetweenTheMiddleTwo) {
    // Sorted, the middle two are 20 and 30 ms, so the median is 25.
    EXPECT_NEAR(FrameTimeStats::Of({0.010f, 0.030f, 0.020f, 0.040f}).medianMs, 25, 1e-4);
}

struct ReportCase {
    int frames;
    float seconds;
    int fps;
};
class BenchmarkRounding : public testing::TestWithParam<ReportCase> {};

TEST_P(BenchmarkRounding, TheRateIsRoundedHalfToEven) {
    Halvo::FPSDisplay::isActive = false;
    const ReportCase c = GetParam();
    EXPECT_EQ(BenchmarkResult::Make(c.frames, c.seconds).fps, c.fps);
}

// 5 / 2 = 2.5 goes down to 2 while 7 / 2 = 3.5 goes up to 4. A duration of zero gives a rate of 0.
INSTANTIATE_TEST_SUITE_P(Halves, BenchmarkRounding,
                         testing::Values(ReportCase{5, 2, 2}, ReportCase{7, 2, 4},
                                         ReportCase{1800, 30, 60}, ReportCase{10, 0, 0}));

// The result is read in the player's language.
class BenchmarkResultText : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        ASSERT_TRUE(tables.setLanguage(GetParam()));
        e.setService<engine::Localization>(&tables);
    }
    std::string expected(const std::string& english, const std::string& french) const {
        return GetParam() == "fr" ? french : english;
    }
    engine::Localization tables = TestLanguages::load();
    engine::Engine e;
};

TEST_P(BenchmarkResultText, ShowsTheResultTheZoneSharesAndTheFrameTimes) {
    Halvo::FPSDisplay::isActive = true;
    Halvo::FPSDisplay::ImageCount = 1000;
    Halvo::FPSDisplay::fpsZone = {{">60 fps", 905}, {"30-59 fps", 90}, {"<30 fps", 2}};
    Halvo::FrameTimes::samples = repeat(1.0f / 60, 10);
    const BenchmarkResult r = BenchmarkResult::Make(1803, 30.04f);
    Halvo::FPSDisplay::isActive = false;
    Halvo::FrameTimes::Reset();
    EXPECT_EQ(r.fps, 60);
    EXPECT_EQ(r.text,
              expected("Result: 60 fps \n(1,803 images in 30.0 s. )."
                       "\n>60 fps -> 90% (905 imgs)\n30-59 fps -> 9% (90 imgs)"
                       "\n<30 fps -> 0% (2 imgs)"
                       "\nms: median 16.7, p95 16.7, p99 16.7, max 16.7",
                       "Résultat\u00a0: 60 i/s\n(1\u202f803 images en 30,0 s)."
                       "\n>60 fps -> 90\u00a0% (905 images)\n30-59 fps -> 9\u00a0% (90 images)"
                       "\n<30 fps -> 0\u00a0% (2 images)"
                       "\nms\u00a0: médiane 16,7, p95 16,7, p99 16,7, max 16,7"));
    ASSERT_TRUE(r.zones.has_value());
    EXPECT_EQ(r.imageCount, 1000);
    EXPECT_EQ(r.times.frames, 10);
}

TEST_P(BenchmarkResultText, WithoutTheDisplayThereAreNoZones) {
    Halvo::FPSDisplay::isActive = false;
    const BenchmarkResult r = BenchmarkResult::Make(60, 1);
    EXPECT_FALSE(r.zones.has_value());
    EXPECT_EQ(r.text, expected("Result: 60 fps \n(60 images in 1.0 s. ).",
                               "Résultat\u00a0: 60 i/s\n(60 images en 1,0 s)."));
}

INSTANTIATE_TEST_SUITE_P(Languages, BenchmarkResultText, testing::Values("en", "fr"));

}  // namespace
