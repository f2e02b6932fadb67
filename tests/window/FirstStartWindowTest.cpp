#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/FirstStartScript.h"
#include "tests/window/GameProcess.h"

using namespace window_test;

// The same first start as headless, in a real window on an empty data folder: the notice,
// the pages, the tutorial match, a Basic stage left from its pause panel, and the quit
// question's yes ending the program with exit code 0. A picture is taken on the way, on the
// how-to-play pages; none after the yes, when the game is gone.
TEST(FirstStartWindow, FromTheNoticeThroughTheTutorialToAStageAndOutByTheQuitQuestion) {
    const std::string script = writeScript("first-start.txt", kFirstStartScript);
    for (const char* f : {"first-start-pages.png", "first-start-after.png"})
        std::filesystem::remove(shotPath(f));
    RunResult r =
        runGame("--fixed-delta --seed 1 --seconds 900 --input '" + script + "' --screenshot '" +
                shotPath("first-start-pages.png") + "' --screenshot-at 1.0 --screenshot '" +
                shotPath("first-start-after.png") + "' --screenshot-at 899");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_FALSE(loadPicture(shotPath("first-start-pages.png")).empty());
    EXPECT_FALSE(std::filesystem::exists(shotPath("first-start-after.png")))
        << "the game went on after yes";
}
