/*
 * Runs the game with HALVO_REPORT_FIRST_FRAME set and counts the report lines in its error output:
 * one in a window, one in a headless match, and none in a window run that is not passed the
 * variable.
 */
#include <gtest/gtest.h>

#include <string>

#include "GameProcess.h"

using window_test::runGame;
using window_test::RunResult;

namespace {

constexpr const char* kLine = "halvo: first frame after ";

int reports(const std::string& errors) {
    int n = 0;
    // Resuming one character past each hit moves the search on; from the hit itself it would find
    // the same line forever.
    for (auto at = errors.find(kLine); at != std::string::npos; at = errors.find(kLine, at + 1))
        ++n;
    return n;
}

}  // namespace

TEST(FirstFrameReport, TheSwitchReportsTheFirstWindowFrameOnceAndIsSilentWithoutIt) {
    const std::string args = "--fixed-delta --seconds 0.2";
    const RunResult on = runGame(args, "HALVO_REPORT_FIRST_FRAME=1");
    ASSERT_EQ(on.exitCode, 0) << on.errors;
    EXPECT_EQ(reports(on.errors), 1) << on.errors;
    const double ms =
        std::stod(on.errors.substr(on.errors.find(kLine) + std::string(kLine).size()));
    EXPECT_GT(ms, 0);
    const RunResult off = runGame(args);
    ASSERT_EQ(off.exitCode, 0) << off.errors;
    EXPECT_EQ(reports(off.errors), 0) << off.errors;
}

TEST(FirstFrameReport, AHeadlessMatchReportsItsFirstFrameOnce) {
    // Naming --data-dir keeps runGame from adding its own, so the data goes to window-shots
    // instead of the temporary home.
    const RunResult on = runGame("--headless --mode BasicStage --frames 5 --data-dir '" +
                                     window_test::shotPath("first-frame-data") + "'",
                                 "HALVO_REPORT_FIRST_FRAME=1");
    ASSERT_EQ(on.exitCode, 0) << on.errors;
    EXPECT_EQ(reports(on.errors), 1) << on.errors;
}
