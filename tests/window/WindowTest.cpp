#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "engine/platform/DataFolderLock.h"
#include "engine/render/Palette.h"
#include "tests/window/GameProcess.h"

using namespace window_test;

namespace {

// The dock sits at the centre of the default 540 × 960 window.
constexpr int kCentreX = 270, kCentreY = 480;

// The rows of the default window between the match interface's top and bottom bands.
constexpr int kBoardTop = 200, kBoardBottom = 760;

// Pixels with a clear colour in rows [top, bottom): the elements and their trails, not the
// dark background, the grey dock or the faint halo.
int colourfulPixels(const Picture& p, int top = 0, int bottom = -1) {
    if (bottom < 0 || bottom > p.h)
        bottom = p.h;
    int n = 0;
    for (int y = std::max(top, 0); y < bottom; ++y) {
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
    const std::string shot = freshShot(file);
    RunResult r =
        runGame("--mode BasicStage --seed 5 --fixed-delta " + shotArgs(file, at) + " " + extra);
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    return loadPicture(shot);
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
    // The first Basic stage at its slowest tempo: an element every two seconds, no touch.
    Picture early = takeOne("elements-early.png", 0.05);
    Picture later = takeOne("elements-later.png", 4.0);
    Picture latest = takeOne("elements-latest.png", 8.0);
    ASSERT_FALSE(early.empty());
    ASSERT_FALSE(later.empty());
    ASSERT_FALSE(latest.empty());
    // Flying elements have joined the starting ring (each element disc some 1,000 clearly
    // coloured pixels inside its white ring and around its number)...
    EXPECT_GT(colourfulPixels(later, kBoardTop, kBoardBottom),
              colourfulPixels(early, kBoardTop, kBoardBottom) + 3 * 1000);
    // ...and the docked elements below the dock stay where they are.
    EXPECT_LT(differingShare(later, latest, kCentreX, kCentreY + 120, 100), 0.02);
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

TEST(Window, AFontNamedByAFifoFallsBackWithoutWaiting) {
    const std::string fifo = shotPath("font-fifo-" + std::to_string(::getpid()));
    std::filesystem::remove(fifo);
    std::filesystem::create_directories(std::filesystem::path(fifo).parent_path());
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    Picture p = takeOne("font-fifo.png", 0.3, "--font '" + fifo + "'");
    std::filesystem::remove(fifo);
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

namespace {

// The score digits inside the score box at the top, and the chain message's line.
constexpr int kScoreX = 270, kScoreY = 80, kChainY = 292;

double regionChange(const Picture& a, const Picture& b, int cx, int cy, int halfW, int halfH) {
    // A wide, low box: compare rows of squares across it.
    double most = 0;
    for (int x = cx - halfW + halfH; x <= cx + halfW - halfH; x += halfH)
        most = std::max(most, differingShare(a, b, x, cy, halfH));
    return most;
}

}  // namespace

TEST(Window, AMatchScoresAndShowsItsChainMessageAndFloatingScores) {
    freshShot("match-start.png");
    freshShot("chain-message.png");
    // With this seed and no touch, the first Basic stage removes groups and chains one at 12 s.
    RunResult r =
        runGame("--mode BasicStage --seed 14 --fixed-delta --seconds 14 " +
                shotArgs("match-start.png", 1.0) + " " + shotArgs("chain-message.png", 13.8));
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    Picture start = loadPicture(shotPath("match-start.png"));
    Picture chain = loadPicture(shotPath("chain-message.png"));
    ASSERT_FALSE(start.empty());
    ASSERT_FALSE(chain.empty());
    EXPECT_GT(regionChange(start, chain, kScoreX, kScoreY, 60, 20), 0.1) << "score unchanged";
    EXPECT_GT(regionChange(start, chain, kScoreX, kChainY, 120, 25), 0.1) << "no chain message";
}

TEST(Window, TheScoreOfARealMatchChangesAfterARemoval) {
    // StormSA costs a star: the player pays on the dialog's currency button first (its one-line
    // question takes the row's least height: the buttons sit at 540 of 960). With this seed and
    // the board left alone, it then removes its first group at about 4 s.
    std::string script = writeScript("hold.txt", "0.20 down 0.30 0.5625\n0.25 up 0.30 0.5625\n");
    freshShot("real-start.png");
    freshShot("real-scored.png");
    RunResult r = runGame("--mode StormSA --seed 1 --fixed-delta --input '" + script + "' " +
                          shotArgs("real-start.png", 1.0) + " " + shotArgs("real-scored.png", 8.0));
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    Picture start = loadPicture(shotPath("real-start.png"));
    Picture scored = loadPicture(shotPath("real-scored.png"));
    ASSERT_FALSE(start.empty());
    ASSERT_FALSE(scored.empty());
    EXPECT_GT(regionChange(start, scored, kScoreX, kScoreY, 60, 20), 0.1) << "score unchanged";
}

TEST(Window, ThePauseControlStopsTheMatchAndOpensThePanelAndTheQuitQuestion) {
    std::string script = writeScript("pause.txt",
                                     "2.00 tap Hud/Pause\n"
                                     "4.20 tap Hud/Quit\n"
                                     "5.00 tap Hud/QuitNo\n"
                                     "5.60 tap Hud/Resume\n");
    for (const char* f : {"pause-a.png", "pause-panel.png", "quit-question.png",
                          "pause-after-no.png", "resumed.png"})
        freshShot(f);
    RunResult r = runGame("--mode BasicStage --seed 3 --fixed-delta --input '" + script + "' " +
                          shotArgs("pause-a.png", 2.5) + " " + shotArgs("pause-panel.png", 4.0) +
                          " " + shotArgs("quit-question.png", 4.6) + " " +
                          shotArgs("pause-after-no.png", 5.4) + " " + shotArgs("resumed.png", 7.0));
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    Picture a = loadPicture(shotPath("pause-a.png"));
    Picture panel = loadPicture(shotPath("pause-panel.png"));
    Picture question = loadPicture(shotPath("quit-question.png"));
    Picture afterNo = loadPicture(shotPath("pause-after-no.png"));
    Picture resumed = loadPicture(shotPath("resumed.png"));
    ASSERT_FALSE(resumed.empty());
    // Paused: a second and a half later nothing on the board has moved.
    EXPECT_EQ(differingShare(a, panel, kCentreX, kCentreY + 250, 200), 0);
    // The panel darkens the board and shows its box in the middle.
    const auto* box = panel.at(kCentreX, kCentreY + 60);
    engine::Color light = engine::Palette::backgroundLight();
    EXPECT_NEAR(box[2], light.b * 255, 12);
    // The quit question covers the panel's buttons, "No" takes it away again.
    EXPECT_GT(differingShare(panel, question, kCentreX, kCentreY, 100), 0.2);
    EXPECT_LT(differingShare(panel, afterNo, kCentreX, kCentreY, 100), 0.02);
    // After Resume the match moves on.
    EXPECT_GT(differingShare(afterNo, resumed, kCentreX, kCentreY, 200), 0.05);
}

TEST(Window, TheBackKeyPausesTheMatchAndShowsThePanel) {
    std::string script = writeScript("back.txt", "1.00 back\n");
    Picture before = takeOne("back-before.png", 0.9, "--input '" + script + "'");
    Picture paused = takeOne("back-paused.png", 1.5, "--input '" + script + "'");
    ASSERT_FALSE(before.empty());
    ASSERT_FALSE(paused.empty());
    const auto* box = paused.at(kCentreX, kCentreY + 60);
    engine::Color light = engine::Palette::backgroundLight();
    EXPECT_NEAR(box[2], light.b * 255, 12);
    EXPECT_GT(differingShare(before, paused, kCentreX, kCentreY, 100), 0.2);
}

TEST(Window, TheRealMatchSceneIsDrawnWithItsDockAndStartingElements) {
    Picture p = takeOne("gameplay.png", 1.5, "--mode BasicStage");
    ASSERT_FALSE(p.empty());
    const auto* centre = p.at(kCentreX, kCentreY);
    EXPECT_GT(centre[0] + centre[1] + centre[2], 300);  // the dock
    // The starting ring of the match: several element discs around the dock.
    EXPECT_GT(colourfulPixels(p, kBoardTop, kBoardBottom), 8 * 1000);
}

TEST(Window, BadCommandsGiveTheSameMessageAndCodeHeadlessAndInTheWindow) {
    const std::string folder = std::string(HALVO_BINARY_DIR) + "/window-shots";
    for (std::string args :
         {std::string("--size abc"), std::string("--fps 1e-300"), std::string("--seconds 0x10"),
          std::string("--mode Survive"), std::string("--input-script x.txt"),
          "--seconds 1 --input '" + folder + "'"}) {
        SCOPED_TRACE(args);
        RunResult window = runGame(args);
        RunResult headless = runGame("--headless --mode BasicStage " + args);
        EXPECT_EQ(window.exitCode, 2);
        EXPECT_EQ(headless.exitCode, 2);
        auto firstLine = [](const std::string& s) { return s.substr(0, s.find('\n')); };
        EXPECT_EQ(firstLine(window.errors), firstLine(headless.errors));
        EXPECT_EQ(window.errors.rfind("halvo: ", 0), 0u) << window.errors;
    }
}

// The window tells a data folder in use in a message box too (here with no display to show one
// on, so the run does not wait for a click); standard error and the exit code stay those of a
// headless run.
TEST(Window, ADataFolderInUseIsRefusedOnStandardErrorWithCodeOne) {
    RunHome other;
    const std::filesystem::path folder = std::filesystem::path(other.path()) / "halvo";
    std::filesystem::create_directories(folder);
    engine::DataFolderLock held(folder);
    const std::string expected = "halvo: the data folder " + folder.string() +
                                 " is in use by another game (process " +
                                 std::to_string(::getpid()) + ")";
    for (const char* frontEnd : {"", "--headless --mode BasicStage --seconds 1 "}) {
        SCOPED_TRACE(*frontEnd ? "headless" : "window");
        RunResult r = runGame(std::string(frontEnd) + "--data-dir '" + folder.string() + "'",
                              "DISPLAY= SDL_VIDEODRIVER=dummy");
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.errors.rfind(expected, 0), 0u) << r.errors;
    }
}

TEST(Window, AnUnknownModeIsRefused) {
    RunResult r = runGame("--mode NoSuchMode --seconds 1");
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.errors.find("NoSuchMode"), std::string::npos) << r.errors;
}

TEST(Window, QuitAndYesOnThePausePanelLeaveTheMatch) {
    std::string script = writeScript("leave.txt",
                                     "2.00 tap Hud/Pause\n"
                                     "3.00 tap Hud/Quit\n"
                                     "4.00 tap Hud/QuitYes\n");
    for (const char* f : {"leave-question.png", "leave-after.png"})
        freshShot(f);
    RunResult r =
        runGame("--mode BasicStage --fixed-delta --seconds 6 --input '" + script + "' " +
                shotArgs("leave-question.png", 3.5) + " " + shotArgs("leave-after.png", 5.0));
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    Picture question = loadPicture(shotPath("leave-question.png"));
    Picture after = loadPicture(shotPath("leave-after.png"));
    ASSERT_FALSE(question.empty()) << "the quit question was on screen";
    ASSERT_FALSE(after.empty());
    // The question's box covers the middle; after yes neither it nor the dock is drawn.
    const auto* box = question.at(kCentreX, kCentreY);
    engine::Color light = engine::Palette::backgroundLight();
    EXPECT_NEAR(box[2], light.b * 255, 12);
    EXPECT_GT(differingShare(question, after, kCentreX, kCentreY, 100), 0.2);
    const auto* centre = after.at(kCentreX, kCentreY);
    EXPECT_LT(centre[0] + centre[1] + centre[2], 300) << "the dock is still drawn";
}

TEST(Window, FromAMatchToTheMenuWhoseBackKeyAsksToQuitAndYesEndsTheGame) {
    std::string script = writeScript("leave-game.txt",
                                     "2.00 tap Hud/Pause\n"
                                     "3.00 tap Hud/Quit\n"
                                     "4.00 tap Hud/QuitYes\n"
                                     "5.00 tap GdprConsentOk\n"
                                     "5.50 tap Menu/Play\n"  // the main menu is there
                                     "6.50 back\n"
                                     "7.50 back\n"  // the quit question
                                     "8.00 tap ConfirmBox/Yes\n");
    freshShot("leave-game-after.png");
    RunResult r = runGame("--mode BasicStage --fixed-delta --seconds 12 --input '" + script + "' " +
                          shotArgs("leave-game-after.png", 9.0));
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_FALSE(std::filesystem::exists(shotPath("leave-game-after.png")))
        << "the game went on after yes";
}

TEST(Window, ATapOfAMissingWidgetEndsTheRunAsHeadlessWithItsLine) {
    std::string script =
        writeScript("tap-missing.txt", "# nothing is called so\n0.5 tap Nowhere\n");
    RunResult window = runGame("--fixed-delta --seconds 5 --input '" + script + "'");
    RunResult headless = runGame("--headless --mode BasicStage --input '" + script + "'");
    EXPECT_EQ(window.exitCode, 2);
    EXPECT_EQ(headless.exitCode, 2);
    const std::string message =
        "halvo: input file '" + script + "', line 2: no active widget matches 'Nowhere'";
    // A development build logs before it: the message is a line of its own.
    EXPECT_NE(window.errors.find(message + "\n"), std::string::npos) << window.errors;
    EXPECT_NE(headless.errors.find(message + "\n"), std::string::npos) << headless.errors;
}

TEST(Window, AfterAMatchTheGameOverScreenStaysUntilRetryStartsTheNextMatch) {
    // With this seed and no touch, the BasicSA match is lost and its game over shows at 22.5 s.
    const std::string retry = writeScript("retry.txt", "24.0 tap GameOver/Retry\n");
    const std::string none = writeScript("no-retry.txt", "# nobody taps\n");
    for (const char* f : {"over-shown.png", "over-retried.png", "over-waiting.png"})
        freshShot(f);
    RunResult tapped =
        runGame("--mode BasicSA --seed 1 --fixed-delta --input '" + retry + "' " +
                shotArgs("over-shown.png", 23.5) + " " + shotArgs("over-retried.png", 26.0));
    ASSERT_EQ(tapped.exitCode, 0) << tapped.errors;
    RunResult waiting = runGame("--mode BasicSA --seed 1 --fixed-delta --input '" + none + "' " +
                                shotArgs("over-waiting.png", 26.0));
    ASSERT_EQ(waiting.exitCode, 0) << waiting.errors;
    Picture shown = loadPicture(shotPath("over-shown.png"));
    Picture retried = loadPicture(shotPath("over-retried.png"));
    Picture stays = loadPicture(shotPath("over-waiting.png"));
    ASSERT_FALSE(shown.empty());
    ASSERT_FALSE(retried.empty());
    ASSERT_FALSE(stays.empty());
    // The arcade result's background, then the match's own again, with its dock in the middle.
    const engine::Color bg = engine::Palette::background();
    auto isMatchBackground = [&](const Picture& p) {
        const auto* c = p.at(2, 2);
        return std::abs(c[0] - bg.r * 255) + std::abs(c[1] - bg.g * 255) +
                   std::abs(c[2] - bg.b * 255) <
               10;
    };
    EXPECT_FALSE(isMatchBackground(shown));
    EXPECT_FALSE(isMatchBackground(stays)) << "the window started a match by itself";
    EXPECT_TRUE(isMatchBackground(retried));
    const auto* dock = retried.at(kCentreX, kCentreY);
    EXPECT_GT(dock[0] + dock[1] + dock[2], 300);
}

// The window is the headless game plus drawing: with one seed and fixed steps, both front-ends
// play the same match frame for frame, and the window writes the same trace and report.
TEST(Window, AFixedStepMatchPlaysFrameForFrameAsHeadlessAndWritesTheSameTraceAndReport) {
    RunHome files;
    auto run = [&](const std::string& frontEnd) {
        const std::string trace = files.path() + "/" + frontEnd + ".jsonl";
        const std::string report = files.path() + "/" + frontEnd + ".json";
        RunResult r = runGame((frontEnd == "headless" ? "--headless " : "") +
                              std::string("--mode BasicSA --seed 3 --autoplay --fixed-delta "
                                          "--seconds 20 --trace '") +
                              trace + "' --report-file '" + report + "'");
        EXPECT_EQ(r.exitCode, 0) << frontEnd << ": " << r.errors;
        std::ifstream t(trace), p(report);
        std::stringstream traced, reported;
        traced << t.rdbuf();
        reported << p.rdbuf();
        return std::make_pair(traced.str(), reported.str());
    };
    const auto [windowTrace, windowReport] = run("window");
    const auto [headlessTrace, headlessReport] = run("headless");
    EXPECT_NE(headlessTrace.find("\"kind\":\"spawn\""), std::string::npos);
    EXPECT_NE(headlessReport.find("\"score\""), std::string::npos);
    EXPECT_EQ(windowTrace, headlessTrace);
    EXPECT_EQ(windowReport, headlessReport);
}

// The window refuses what headless refuses, with the same words.
TEST(Window, AMatchFlagWithoutAModeOrInputWithAutoplayIsRefusedAsHeadless) {
    for (const std::string args :
         {"--report", "--autoplay", "--trace x.jsonl", "--mode BasicSA --autoplay --input x.txt"}) {
        SCOPED_TRACE(args);
        RunResult window = runGame(args);
        RunResult headless = runGame("--headless " + args);
        EXPECT_EQ(window.exitCode, 2);
        EXPECT_EQ(headless.exitCode, 2);
        EXPECT_EQ(window.errors, headless.errors);
        EXPECT_EQ(window.errors.rfind("halvo: ", 0), 0u) << window.errors;
    }
}
