#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "app/runner/RunnerScenes.h"
#include "app/runner/RunnerServices.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/AssetsFolder.h"
#include "engine/platform/Localization.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/scene/Engine.h"
#include "engine/ui/UiText.h"
#include "game/persistence/GameSettings.h"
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
