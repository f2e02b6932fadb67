#pragma once

// The shipped language tables as the tests read them: from the source tree, one load each.

#include <memory>
#include <string>

#include "engine/platform/AssetsFolder.h"
#include "engine/platform/Localization.h"
#include "engine/scene/Engine.h"

/// The source tree's language tables in `language`, registered in `e` while this lives.
class TestLanguages {
public:
    explicit TestLanguages(engine::Engine& e, const std::string& language = "en")
        : engine_(e), tables_(std::make_unique<engine::Localization>(load(language))) {
        e.setService<engine::Localization>(tables_.get());
    }
    ~TestLanguages() {
        if (engine_.service<engine::Localization>() == tables_.get())
            engine_.setService<engine::Localization>(nullptr);
    }
    TestLanguages(const TestLanguages&) = delete;
    TestLanguages& operator=(const TestLanguages&) = delete;

    engine::Localization& tables() { return *tables_; }

    /// The source tree's tables, unregistered, in `language` (none chosen when empty).
    static engine::Localization load(const std::string& language = "") {
        engine::Localization tables =
            engine::Localization::loadFolder(engine::AssetsFolder::sourceTreeAssets() / "lang");
        if (!language.empty())
            tables.setLanguage(language);
        return tables;
    }

private:
    engine::Engine& engine_;
    std::unique_ptr<engine::Localization> tables_;
};
