/*
 * Checks how a list of command-line words turns into window settings: each test passes the words
 * straight to parseWindowOptions, then reads the returned fields or expects a WindowUsageError, so
 * no window is opened.
 */
#include <gtest/gtest.h>

#include "app/window/WindowOptions.h"

using halvo::window::parseWindowOptions;
using halvo::window::WindowOptions;
using halvo::window::WindowUsageError;

TEST(WindowOptions, DefaultsToAPortraitWindowAtSixtyFrames) {
    WindowOptions o = parseWindowOptions({});
    EXPECT_EQ(o.width, 540);
    EXPECT_EQ(o.height, 960);
    EXPECT_FALSE(o.fullscreen);
    EXPECT_EQ(o.fps, 60);
}

TEST(WindowOptions, ReadsSizeModeAndScreenshotsInTimeOrder) {
    WindowOptions o =
        parseWindowOptions({"--size", "720x1280", "--fullscreen", "--windowed", "--screenshot",
                            "late.png", "--screenshot-at", "5", "--screenshot", "early.png",
                            "--screenshot-at", "0.5", "--screenshot", "default.png"});
    EXPECT_EQ(o.width, 720);
    EXPECT_EQ(o.height, 1280);
    EXPECT_FALSE(o.fullscreen);  // the last of the two wins
    // Stops the test here on a wrong count, since the indexing below would read past the end of a
    // shorter list.
    ASSERT_EQ(o.screenshots.size(), 3u);
    // Each time belongs to the screenshot named before it: late.png gets 5, early.png 0.5 and
    // default.png keeps 1, so sorting by time gives 0.5, 1, 5 instead of the order given.
    EXPECT_EQ(o.screenshots[0].file, "early.png");
    EXPECT_EQ(o.screenshots[1].file, "default.png");  // one second unless told
    EXPECT_EQ(o.screenshots[2].file, "late.png");
}

TEST(WindowOptions, RefusesWhatItCannotUse) {
    // The first list spells out its type so that the loop's braces can be deduced as a list of
    // vectors. A --screenshot-at with no --screenshot before it is refused even with a valid time.
    for (std::vector<std::string> args : {std::vector<std::string>{"--size", "0x10"},
                                          {"--size", "100"},
                                          {"--size", "1.5x20"},
                                          {"--size", "20000x20"},
                                          {"--fps", "0"},
                                          {"--screenshot-at", "1"},
                                          {"--screenshot", "a.png", "--screenshot-at", "-1"},
                                          {"--seconds", "nan"},
                                          {"--size"},
                                          {"--bogus"}}) {
        // The message prints the first word, so a list added here must not be empty.
        EXPECT_THROW(parseWindowOptions(args), WindowUsageError) << args[0];
    }
}

TEST(WindowOptions, ComeFromTheGamesOneParser) {
    // The game's own flags are known (and checked) here too; the script is the runner's --input.
    WindowOptions o =
        parseWindowOptions({"--mode", "BasicStage", "--size", "90x160", "--input", "touches.txt"});
    EXPECT_EQ(o.width, 90);
    EXPECT_EQ(o.inputScript, "touches.txt");
    EXPECT_THROW(parseWindowOptions({"--mode", "Survive"}), WindowUsageError);
    // The same file name passes under --input above, so it is the flag itself that is refused.
    EXPECT_THROW(parseWindowOptions({"--input-script", "touches.txt"}), WindowUsageError);
}
