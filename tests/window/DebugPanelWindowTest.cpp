#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/runner/RunnerScenes.h"
#include "app/runner/RunnerServices.h"
#include "app/window/WindowApp.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/diagnostics/DebugMenu.h"
#include "game/scenes/DebugPanel.h"
#include "tests/window/GameProcess.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

using namespace window_test;

namespace {

// A menu scene with the debug panel and its hidden control, as the main menu has them.
void buildMenu(engine::Engine& e) {
    e.beginConstruction();
    e.createObject("Main Camera")->addComponent<engine::Camera>();
    engine::GameObject* canvas = e.createObject("Menu");
    canvas->addComponent<engine::Canvas>();
    canvas->addComponent<engine::RectTransform>()->stretch(0);
    engine::GameObject* slide = e.createObject("Menu/Main", canvas);
    slide->addComponent<engine::RectTransform>()->stretch(0);
    Halvo::buildDebugPanel(e, *canvas, *slide);
    e.endConstruction();
}

// Runs the window on that scene with `script`; returns its exit code.
int runMenu(const std::string& script, const std::string& shot, double seconds) {
    ::setenv("ALSOFT_DRIVERS", "null", 1);
    if (!std::getenv("DISPLAY"))
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    halvo::window::WindowOptions options;
    options.fixedDelta = true;
    options.seconds = seconds;
    options.inputScript = writeScript(shot + ".txt", script);
    options.screenshots.push_back({shotPath(shot), seconds - 0.2});
    halvo::app::RunnerServices services;
#if defined(__SANITIZE_ADDRESS__)
    __lsan_disable();
#endif
    const int code =
        halvo::window::runWindowed(options, [&services](halvo::window::WindowContext& ctx) {
            ctx.engine.setService<Halvo::GamemodeServices>(&services);
            ctx.engine.registerScene("startmenu", buildMenu);
            halvo::app::registerRunnerScenes(ctx.engine);
            halvo::app::createRoot(ctx.engine);
            ctx.engine.loadScene("startmenu");
            ctx.onClose = [&ctx] { ctx.engine.setService<Halvo::GamemodeServices>(nullptr); };
        });
#if defined(__SANITIZE_ADDRESS__)
    __lsan_enable();
#endif
    return code;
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
