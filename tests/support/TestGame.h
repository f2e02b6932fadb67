#pragma once

// The one way the tests start the game on an engine of their own, as the game's boot does:
// class-wide state of earlier runs forgotten, the language tables registered, the three
// scenes and the root made by the game's own functions.

#include <memory>
#include <string>

#include "app/runner/RunnerScenes.h"
#include "engine/platform/AssetsFolder.h"
#include "engine/platform/Localization.h"
#include "engine/scene/Engine.h"
#include "game/shell/ClassWideState.h"

/// The source tree's language tables in `language`, registered in `e` while this lives.
class TestLanguages {
public:
    explicit TestLanguages(engine::Engine& e, const std::string& language = "en")
        : engine_(e),
          tables_(std::make_unique<engine::Localization>(engine::Localization::loadFolder(
              engine::AssetsFolder::sourceTreeAssets() / "lang"))) {
        tables_->setLanguage(language);
        e.setService<engine::Localization>(tables_.get());
    }
    ~TestLanguages() {
        if (engine_.service<engine::Localization>() == tables_.get())
            engine_.setService<engine::Localization>(nullptr);
    }
    TestLanguages(const TestLanguages&) = delete;
    TestLanguages& operator=(const TestLanguages&) = delete;

    engine::Localization& tables() { return *tables_; }

private:
    engine::Engine& engine_;
    std::unique_ptr<engine::Localization> tables_;
};

/// The game on `e` with its scenes and root, nothing loaded yet. Register doubles and services
/// before making it; tick frames or load a scene after.
class TestGame {
public:
    explicit TestGame(engine::Engine& e, const std::string& language = "en")
        : languages(prepared(e), language) {
        halvo::app::registerRunnerScenes(e);
        halvo::app::createRoot(e);
    }

    TestLanguages languages;

private:
    static engine::Engine& prepared(engine::Engine& e) {
        Halvo::ForgetEarlierRun();
        return e;
    }
};
