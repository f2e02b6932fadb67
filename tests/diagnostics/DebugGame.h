#pragma once

#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/runner/App.h"
#include "app/runner/GamePlatform.h"
#include "app/runner/Options.h"
#include "app/runner/RunnerServices.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Engine.h"
#include "game/diagnostics/DebugMenu.h"
#include "game/progression/XpManager.h"
#include "game/shell/DayManager.h"
#include "game/shell/GameManager.h"
#include "game/ui/DebugNames.h"
#include "tests/diagnostics/DebugMenuScene.h"
#include "tests/platform/TempFolder.h"
#include "tests/support/ScriptSession.h"
#include "tests/support/TestGame.h"

// The game headless over a data folder of its own, with a menu scene that holds the debug
// panel and its hidden control, as the main menu does.
class DebugGame {
public:
    explicit DebugGame(const std::filesystem::path& data,
                       std::optional<std::string> configFile = std::nullopt)
        : platform_(options(data, std::move(configFile)), std::nullopt, nullptr) {
        engine_ = std::make_unique<engine::Engine>();
        engine::Engine& e = *engine_;
        physics_ = std::make_unique<engine::PhysicsWorld>(e);
        platform_.attach(e);
        installed_ = std::make_unique<halvo::app::ScopedGamemodeServices>(e, services_);
        game_ = std::make_unique<TestGame>(
            e, TestGameStart{.platformLanguages = true, .menu = buildMenu});
        e.loadScene("startmenu");
        e.tick(kFrame);
    }
    ~DebugGame() {
        platform_.writeEverythingPending();
        platform_.detach(*engine_);
        game_.reset();
        installed_.reset();
        physics_.reset();
        engine_.reset();
    }
    DebugGame(const DebugGame&) = delete;
    DebugGame& operator=(const DebugGame&) = delete;

    engine::Engine& e() { return *engine_; }

    // Plays an input script that names its widgets, its times counted from now; false when a
    // name was not found.
    bool play(const std::string& text, float seconds) {
        // The script lives only for this call, so `seconds` must reach past its last entry. Three
        // taps ending at 0.5 are played for 0.7, for example; a later entry would not be played.
        ScriptSession script(e(), text, ScriptSession::now(e()));
        run(seconds);
        return !script.failure().has_value();
    }
    // Time moves in whole frames of 1/60 s, so 0.7 s is about 42 ticks, and zero or a negative
    // time runs none.
    void run(float seconds) {
        for (float t = 0; t < seconds; t += kFrame)
            e().tick(kFrame);
    }
    bool panelShown() {
        engine::GameObject* p = panel();
        return p && p->activeInHierarchy();
    }
    engine::GameObject* panel() { return lastPanel.get(); }
    // Null when there is no panel, so callers that dereference the result need the menu scene to
    // be loaded.
    Halvo::DebugMenu* menu() {
        engine::GameObject* p = panel();
        return p ? p->getComponent<Halvo::DebugMenu>() : nullptr;
    }
    /// The panel of the menu scene built last.
    static inline engine::Handle<engine::GameObject> lastPanel;
    bool inState(Halvo::GameStates s) const {
        return Halvo::GameManager::instance &&
               Halvo::GameManager::instance->State->IsCurrentState(s);
    }

    static constexpr float kFrame = 1.0f / 60;

private:
    static halvo::app::Options options(const std::filesystem::path& data,
                                       std::optional<std::string> configFile) {
        halvo::app::Options o;
        o.headless = true;
        o.dataDir = data.string();
        o.configFile = std::move(configFile);
        return o;
    }
    static void buildMenu(engine::Engine& e) { lastPanel = buildDebugMenuScene(e); }

    halvo::app::GamePlatform platform_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::PhysicsWorld> physics_;
    halvo::app::RunnerServices services_;
    std::unique_ptr<halvo::app::ScopedGamemodeServices> installed_;
    std::unique_ptr<TestGame> game_;
};

// The save as --export-save writes it.
inline nlohmann::json exportedSave(const std::filesystem::path& data) {
    std::ostringstream out, err;
    const int code = halvo::app::runApp(
        {"--headless", "--data-dir", data.string(), "--export-save", "-"}, out, err);
    // The error text is returned as an object, so a test that looks for a save section fails and
    // can print the reason.
    if (code != 0)
        return {{"error", err.str()}};
    return nlohmann::json::parse(out.str(), nullptr, false);
}
