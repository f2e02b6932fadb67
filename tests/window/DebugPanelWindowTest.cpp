#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Engine.h"
#include "game/diagnostics/DebugMenu.h"
#include "tests/diagnostics/DebugMenuScene.h"
#include "tests/window/WindowShot.h"

using namespace window_test;

namespace {

// Runs the window on the debug panel's menu scene with `script`; returns its exit code.
int runMenu(const std::string& script, const std::string& shot, double seconds) {
    halvo::window::WindowOptions options;
    options.seconds = seconds;
    options.inputScript = writeScript(shot + ".txt", script);
    options.screenshots.push_back({freshShot(shot), seconds - 0.2});
    return runGameShot(options,
                       TestGameStart{.menu = [](engine::Engine& e) { buildDebugMenuScene(e); }},
                       [](engine::Engine& e) { e.loadScene("startmenu"); });
}

}  // namespace

// The panel's buttons take a tap only while the panel is shown: the run ends with code 0
// only when the three quick taps opened it, and with 2 (a tap on no widget) otherwise.
TEST(DebugPanelWindow, ThreeQuickTapsOnTheHiddenControlOpenThePanel) {
    EXPECT_EQ(runMenu("0.5 tap Debug/Open\n0.7 tap Debug/Open\n0.9 tap Debug/Open\n"
                      "1.2 tap Debug/AlterXp+1.1\n",
                      "debug-panel.png", 1.6),
              0);
    EXPECT_EQ(runMenu("0.5 tap Debug/Open\n0.7 tap Debug/Open\n2.0 tap Debug/Open\n"
                      "2.3 tap Debug/Close\n",
                      "debug-panel-slow.png", 2.6),
              2);
}
