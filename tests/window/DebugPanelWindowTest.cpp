#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/runner/RunnerServices.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/diagnostics/DebugMenu.h"
#include "game/scenes/DebugPanel.h"
#include "tests/support/TestGame.h"
#include "tests/window/WindowShot.h"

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
    halvo::window::WindowOptions options;
    options.seconds = seconds;
    options.inputScript = writeScript(shot + ".txt", script);
    options.screenshots.push_back({freshShot(shot), seconds - 0.2});
    halvo::app::RunnerServices services;
    std::unique_ptr<TestGame> game;
    return runShotWindow(options, [&services, &game](halvo::window::WindowContext& ctx) {
        ctx.engine.setService<Halvo::GamemodeServices>(&services);
        game = std::make_unique<TestGame>(ctx.engine, TestGameStart{.menu = buildMenu});
        ctx.engine.loadScene("startmenu");
        ctx.onClose = [&ctx, &game] {
            game.reset();
            ctx.engine.setService<Halvo::GamemodeServices>(nullptr);
        };
    });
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
