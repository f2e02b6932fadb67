#pragma once

// The one way the tests start the game on an engine of their own, as the game's boot does:
// class-wide state of earlier runs forgotten, the language tables registered, the three
// scenes and the root made by the game's own functions.

#include <memory>
#include <optional>
#include <string>

#include "app/runner/RunnerScenes.h"
#include "engine/scene/Engine.h"
#include "game/shell/ClassWideState.h"
#include "tests/support/ForgottenRun.h"
#include "tests/support/TestLanguages.h"

/// What a test's game does otherwise than the plain start.
struct TestGameStart {
    std::string language = "en";
    /// Keeps the tables a platform attached to the engine instead of the source tree's.
    bool platformLanguages = false;
    /// Leaves the root to `TestGame::createRoot`, for set-up that must come between.
    bool rootLater = false;
    /// A "startmenu" of the test's own in place of the game's main menu.
    engine::SceneBuilder menu;
};

/// The plain start in `language`.
inline TestGameStart startIn(const std::string& language) {
    TestGameStart start;
    start.language = language;
    return start;
}

/// The game on `e` with its scenes and root, nothing loaded yet. Register doubles, services
/// and scenes of the test's own before making it (a scene already registered is kept); tick
/// frames or load a scene after.
class TestGame {
public:
    explicit TestGame(engine::Engine& e, const std::string& language = "en")
        : TestGame(e, startIn(language)) {}
    TestGame(engine::Engine& e, const TestGameStart& start) : engine_(e) {
        Halvo::ForgetEarlierRun();
        if (!start.platformLanguages)
            languages_.emplace(e, start.language);
        if (start.menu)
            e.registerScene("startmenu", start.menu);
        halvo::app::registerRunnerScenes(e);
        if (!start.rootLater)
            createRoot();
    }
    TestGame(const TestGame&) = delete;
    TestGame& operator=(const TestGame&) = delete;

    /// Builds the root, once, of a game started with `rootLater`.
    void createRoot() {
        if (rootMade_)
            return;
        rootMade_ = true;
        halvo::app::createRoot(engine_);
    }

    /// The source tree's tables the game reads (not for `platformLanguages`).
    TestLanguages& languages() { return *languages_; }

private:
    engine::Engine& engine_;
    std::optional<TestLanguages> languages_;
    bool rootMade_ = false;
};
