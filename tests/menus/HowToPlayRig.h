#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/runner/RunnerServices.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "game/scenes/HowToPlayPanel.h"
#include "game/shell/GameManager.h"
#include "game/shell/HowToPlay.h"
#include "tests/support/RecordedRunnerServices.h"
#include "tests/support/ScriptSession.h"
#include "tests/support/TestGame.h"

namespace howto_test {

constexpr float kFrame = 1.0f / 60.0f;

// A menu scene that holds only the how-to-play panel, handed to the root as the real menu does.
inline void buildTestMenu(engine::Engine& e) {
    e.beginConstruction();
    e.createObject("Main Camera")->addComponent<engine::Camera>();
    engine::GameObject* canvas = e.createObject("Menu");
    canvas->addComponent<engine::Canvas>();
    engine::GameObject* panel = Halvo::buildHowToPlayPanel(e, *canvas);
    if (Halvo::GameManager::instance)
        Halvo::GameManager::instance->HowToPlayPanel = panel;
    e.endConstruction();
}

// The game headless: its root, the match and game-over scenes, and the test menu, loaded
// before the root's first frame so that the root finds the panel there. English texts, or
// those of a platform attached before `boot`.
class Game {
public:
    Game() {
        e.sceneLoaded.add([this](const std::string& name) { loaded += name + ";"; });
    }

    // Creates the root and the menu, runs `beforeFirstFrame` (the settings exist by then),
    // then the root's first frame.
    void boot(const std::function<void()>& beforeFirstFrame = {}) {
        game.createRoot();
        e.loadScene("startmenu");
        if (beforeFirstFrame)
            beforeFirstFrame();
        e.tick(kFrame);
    }

    Halvo::GameManager& root() { return *Halvo::GameManager::instance; }
    engine::GameObject* panel() { return root().HowToPlayPanel.get(); }
    Halvo::HowToPlay& howTo() { return *panel()->getComponent<Halvo::HowToPlay>(); }
    engine::Camera* camera() {
        engine::GameObject* o = e.find("Main Camera");
        return o ? o->getComponent<engine::Camera>() : nullptr;
    }

    // Plays an input script that names its widgets; false when a line named no widget.
    bool play(const std::string& text, float seconds) {
        ScriptSession script(e, text);
        run(seconds);
        return !script.failure().has_value();
    }
    void run(float seconds) {
        for (float t = 0; t < seconds; t += kFrame)
            e.tick(kFrame);
    }
    // Whether an active object has this name.
    bool shown(const char* name) const { return e.find(name) != nullptr; }

    engine::Engine e;
    engine::PhysicsWorld physics{e};
    RecordedRunnerServices services;
    halvo::app::ScopedGamemodeServices installed{e, services};
    TestGame game{e, TestGameStart{.rootLater = true, .menu = buildTestMenu}};
    // The scenes loaded so far, each followed by ';'.
    std::string loaded;
};

}  // namespace howto_test
