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
        freshShot(f);
    RunResult r =
        runGame("--fixed-delta --seed 1 --seconds 900 --input '" + script + "' --screenshot '" +
                shotPath("first-start-pages.png") + "' --screenshot-at 1.0 --screenshot '" +
                shotPath("first-start-after.png") + "' --screenshot-at 899");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_FALSE(loadPicture(shotPath("first-start-pages.png")).empty());
    EXPECT_FALSE(std::filesystem::exists(shotPath("first-start-after.png")))
        << "the game went on after yes";
}

// The menu on a tiny and on a huge window: the panels open and close, the mode list fills, and
// the quit question still ends the game.
TEST(FirstStartWindow, TheMenuWorksOnATinyAndOnAHugeWindow) {
    const std::string script = writeScript("menu-sizes.txt",
                                           "0 wait GdprConsentOk\n"
                                           "0.2 tap GdprConsentOk\n"
                                           "0.3 wait HowToPlay/Next\n"
                                           "0.5 back\n"  // the back key does nothing here
                                           "1.0 tap HowToPlay/Next\n"
                                           "1.1 wait HowToPlay/Previous\n"
                                           "1.5 tap HowToPlay/Previous\n"
                                           "2.0 tap Menu/Play\n"  // covered: nothing happens
                                           "2.5 back\n"
                                           "2.6 wait ConfirmBox/Yes\n"
                                           "3.0 tap ConfirmBox/Yes\n");
    // Ten frames a second: a huge window drawn in software takes long for each.
    for (const char* size : {"320x480", "2560x1440"}) {
        SCOPED_TRACE(size);
        RunResult r = runGame(std::string("--fixed-delta --fps 10 --seconds 60 --size ") + size +
                              " --input '" + script + "'");
        EXPECT_EQ(r.exitCode, 0) << r.errors;
    }
}
