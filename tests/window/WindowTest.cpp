#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/render/Palette.h"
#include "tests/window/GameProcess.h"

using namespace window_test;

namespace {

// The dock sits at the centre of the default 540 × 960 window.
constexpr int kCentreX = 270, kCentreY = 480;

// Pixels with a clear colour: the elements and their trails, not the dark background, the
// grey dock or the faint halo.
int colourfulPixels(const Picture& p) {
    int n = 0;
    for (int y = 0; y < p.h; ++y) {
        for (int x = 0; x < p.w; ++x) {
            const auto* c = p.at(x, y);
            int hi = std::max({c[0], c[1], c[2]}), lo = std::min({c[0], c[1], c[2]});
            n += hi - lo > 90 ? 1 : 0;
        }
    }
    return n;
}

std::string shotArgs(const std::string& file, double at) {
    return "--screenshot '" + shotPath(file) + "' --screenshot-at " + std::to_string(at);
}

Picture takeOne(const std::string& file, double at, const std::string& extra = "") {
    std::filesystem::remove(shotPath(file));
    RunResult r = runGame("--seed 5 --fixed-delta " + shotArgs(file, at) + " " + extra);
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    return loadPicture(shotPath(file));
}

}  // namespace

TEST(Window, StartsInARealWindowAndDrawsTheBoardOnTheDarkBackground) {
    Picture p = takeOne("board.png", 1.0);
    ASSERT_FALSE(p.empty());
    EXPECT_EQ(p.w, 540);
    EXPECT_EQ(p.h, 960);
    engine::Color bg = engine::Palette::background();
    const auto* corner = p.at(2, 2);
    EXPECT_NEAR(corner[0], bg.r * 255, 3);
    EXPECT_NEAR(corner[1], bg.g * 255, 3);
    EXPECT_NEAR(corner[2], bg.b * 255, 3);
    // The dock covers the centre and is far brighter than the background.
    const auto* centre = p.at(kCentreX, kCentreY);
    EXPECT_GT(centre[0] + centre[1] + centre[2], 300);
}

TEST(Window, ElementsFlyInAndStayOnTheBoard) {
    Picture early = takeOne("elements-early.png", 0.05);
    Picture later = takeOne("elements-later.png", 3.0);
    ASSERT_FALSE(early.empty());
    ASSERT_FALSE(later.empty());
    // At least three more element discs (each some 2,000 clearly coloured pixels inside its
    // white ring and around its number) than at the start.
    EXPECT_GT(colourfulPixels(later), colourfulPixels(early) + 3 * 2000);
}

TEST(Window, ADragAroundTheDockTurnsIt) {
    std::string script = writeScript("drag.txt",
                                     "0.50 down 0.85 0.50\n"
                                     "0.60 move 0.80 0.35\n"
                                     "0.70 move 0.65 0.25\n"
                                     "0.80 move 0.50 0.22\n"
                                     "0.90 up 0.50 0.22\n");
    Picture still = takeOne("dock-still.png", 0.95);
    Picture again = takeOne("dock-still-again.png", 0.95);
    Picture turned = takeOne("dock-turned.png", 0.95, "--input '" + script + "'");
    ASSERT_FALSE(still.empty());
    ASSERT_FALSE(turned.empty());
    // Same seed and fixed steps: without input the runs match, so any change is the drag's.
    EXPECT_EQ(differingShare(still, again, kCentreX, kCentreY, 60), 0);
    EXPECT_GT(differingShare(still, turned, kCentreX, kCentreY, 60), 0.05);
}

TEST(Window, ATinyWindowStillShowsTheWholeDockUndistorted) {
    Picture p = takeOne("tiny.png", 0.5, "--size 90x160");
    ASSERT_FALSE(p.empty());
    EXPECT_EQ(p.w, 90);
    EXPECT_EQ(p.h, 160);
    const auto* centre = p.at(45, 80);
    EXPECT_GT(centre[0] + centre[1] + centre[2], 300);
    const auto* corner = p.at(1, 1);
    EXPECT_LT(corner[0] + corner[1] + corner[2], 120);
}

TEST(Window, AWideWindowKeepsTheBoardRoundAndCentred) {
    Picture p = takeOne("wide.png", 0.5, "--size 960x400");
    ASSERT_FALSE(p.empty());
    EXPECT_EQ(p.w, 960);
    const auto* centre = p.at(480, 200);
    EXPECT_GT(centre[0] + centre[1] + centre[2], 300);
}

TEST(Window, AMissingFontFileFallsBackToASystemFont) {
    Picture p = takeOne("font-fallback.png", 0.3, "--font /no/such/font.ttf");
    EXPECT_FALSE(p.empty());
}

TEST(Window, NoFontAtAllIsExplainedAndExitsWithCodeThree) {
    std::string conf =
        writeScript("no-fonts.conf", "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n");
    RunResult r = runGame("--seconds 1 --font /no/such/font.ttf",
                          "FONTCONFIG_FILE='" + conf + "' FONTCONFIG_PATH=/nonexistent");
    EXPECT_EQ(r.exitCode, 3) << r.errors;
    EXPECT_NE(r.errors.find("no font found"), std::string::npos) << r.errors;
}

TEST(Window, AScreenshotThatCannotBeWrittenFailsTheRun) {
    RunResult r = runGame("--fixed-delta --screenshot /no/such/dir/shot.png --screenshot-at 0.1");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.errors.find("screenshot failed"), std::string::npos) << r.errors;
}

TEST(Window, BadWindowFlagsAreRefusedWithUsage) {
    for (const char* args : {"--size 0x100", "--size big", "--screenshot-at 3"}) {
        RunResult r = runGame(args);
        EXPECT_EQ(r.exitCode, 2) << args << ": " << r.errors;
    }
}
