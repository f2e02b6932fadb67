#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "app/runner/ModeChoice.h"
#include "app/runner/RunnerServices.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"
#include "game/modes/Gamemode.h"
#include "game/persistence/GameSettings.h"
#include "game/scenes/MenuPanels.h"
#include "game/shell/GameOverManager.h"
#include "game/ui/MenuSlide.h"
#include "tests/support/ScriptSession.h"
#include "tests/support/TestGame.h"

namespace menu_test {

inline constexpr float kFrame = 1.0f / 60.0f;

/// The whole game headless as a player starts it, on its main menu, in one language: the
/// root, the three scenes, the runner's services for the modes. A returning player by default
/// (the how-to-play pages do not cover the menu); a fixture that wants the first start says
/// so. Scripts are played with their times counted from the moment they start.
class MenuGame : public testing::Test {
protected:
    void SetUp() override {
        // A returning player has acknowledged the privacy notice, which otherwise covers the
        // menu and keeps the back key.
        if (!firstStart()) {
            prefs.setInt("sawGDPR", 1);
            e.setService<engine::Preferences>(&prefs);
        }
        beforeStart();
        game = std::make_unique<TestGame>(e, language());
        e.loadScene("startmenu");
        if (!firstStart())
            Halvo::GameSettings::HasUserFinishedTutorial.Value(true);
        run(0.1f);
    }
    void TearDown() override { e.setService<engine::Preferences>(nullptr); }

    virtual std::string language() const { return "en"; }
    virtual bool firstStart() const { return false; }
    /// Registers what the game must find when its root is made (services, doubles).
    virtual void beforeStart() {}

    void run(float seconds) {
        for (float t = 0; t < seconds; t += kFrame)
            e.tick(kFrame);
    }
    /// Plays a script of taps by name for `seconds`; false (and a test failure naming the
    /// line) when a name found no widget.
    bool play(const std::string& text, float seconds) {
        ScriptSession script(e, text, ScriptSession::now(e));
        run(seconds);
        if (script.failure())
            ADD_FAILURE() << script.failure()->what();
        return !script.failure().has_value();
    }
    /// The main menu's panel `id`, shown or not; null when the menu or the panel is missing.
    engine::GameObject* menuPanel(const std::string& id) {
        engine::GameObject* canvas = e.find("MainMenu");
        if (!canvas)
            return nullptr;
        for (engine::GameObject* child : canvas->children())
            if (child->name() == "Panel/" + id)
                return child;
        return nullptr;
    }
    /// Opens every panel of the menu in turn and goes back from it, `look(id)` while it is
    /// open; a missing panel fails fatally.
    void throughEveryPanel(const std::function<void(const std::string& id)>& look) {
        for (const Halvo::MenuPanelSpec& spec : Halvo::menuPanels()) {
            engine::GameObject* p = menuPanel(spec.id);
            ASSERT_NE(p, nullptr) << spec.id;
            p->setActive(true);
            run(1.5f);
            look(spec.id);
            p->getComponent<Halvo::MenuSlide>()->Back();
            run(1.5f);
        }
    }
    /// Turns the first start's how-to-play pages after the first, `look("how to play, page
    /// N")` on each.
    void throughHowToPlayPages(const std::function<void(const std::string& where)>& look) {
        for (int page = 2; page < 12; ++page) {
            engine::GameObject* next = e.find("HowToPlay/Next");
            if (!next)
                break;
            next->getComponent<engine::Button>()->onClick.invoke();
            run(0.2f);
            look("how to play, page " + std::to_string(page));
        }
    }
    /// The game over of a lost match of `modeName` (a stage lost at 75 %) that scored 12345,
    /// loaded and shown for 4 s; `completion` is the completion line when given.
    void showLostGameOver(const char* modeName, const char* completion = nullptr) {
        Halvo::Gamemode& mode = halvo::app::chooseMode(modeName, std::nullopt);
        Halvo::Gamemode::currentMode = &mode;
        Halvo::Gamemode::lastPlayed = mode.gameMode;
        if (mode.hasStages)
            mode.StageResult(false, 75);
        Halvo::GameOverManager::isSessionSuccess = false;
        Halvo::GameOverManager::score = 12345;
        if (completion)
            Halvo::GameOverManager::completionInfo = completion;
        e.loadScene("gameover");
        run(4);
    }
    /// The text of the shown object `name`, or "<none>".
    std::string textOf(const std::string& name) {
        engine::GameObject* o = e.find(name);
        auto* t = o ? o->getComponent<engine::UiText>() : nullptr;
        return t ? t->text : "<none>";
    }

    engine::MemoryPreferences prefs;
    engine::Engine e;
    engine::PhysicsWorld physics{e};
    halvo::app::RunnerServices services;
    halvo::app::ScopedGamemodeServices installed{e, services};
    std::unique_ptr<TestGame> game;
};

}  // namespace menu_test
