#include <gtest/gtest.h>

#include "engine/platform/Config.h"
#include "engine/platform/Localization.h"
#include "engine/scene/Engine.h"
#include "game/persistence/GameConfig.h"
#include "game/shell/GameManager.h"
#include "game/shell/RootGamemodeServices.h"
#include "game/ui/Terms.h"
#include "tests/support/TestLanguages.h"

namespace {

const std::filesystem::path kAssets = std::filesystem::path(HALVO_SOURCE_DIR) / "assets";

// The root object built with the shipped configuration and languages registered, as the
// application does at start-up.
struct ConfiguredRoot : ::testing::Test {
    void SetUp() override {
        config = Halvo::GameConfig::From(engine::Config::load(kAssets / "config.json"));
        e.setService<Halvo::GameConfig>(&config);
        e.setService<engine::Localization>(&languages);
        e.registerScene("startmenu", [](engine::Engine& en) {
            en.createObject("GameManager")->addComponent<Halvo::GameManager>();
        });
        e.loadScene("startmenu");
        root = Halvo::GameManager::instance;
    }
    void TearDown() override {
        // Destroyed here, inside the engine's life, so that its destroy hook lets go of the
        // class-wide root before the next test makes its own.
        if (root)
            e.destroy(&root->gameObject());
        EXPECT_EQ(Halvo::GameManager::instance, nullptr);
    }
    engine::Localization languages = TestLanguages::load();
    Halvo::GameConfig config;
    engine::Engine e;
    Halvo::GameManager* root = nullptr;
};

}  // namespace

TEST_F(ConfiguredRoot, ModesPostToTheConfiguredBoards) {
    ASSERT_NE(root, nullptr);
    int withBoard = 0;
    for (const auto& mode : root->modes()) {
        if (!mode->hybridLeaderboard)
            continue;
        ++withBoard;
        auto name = Halvo::GameModesEnumName(mode->gameMode);
        EXPECT_EQ(mode->hybridLeaderboard->leaderboardId, config.leaderboardIds.at(name)) << name;
    }
    EXPECT_EQ(withBoard, 8);
}

TEST_F(ConfiguredRoot, TextsComeFromTheCurrentLanguage) {
    languages.setLanguage("fr");
    Halvo::RootGamemodeServices services;
    EXPECT_EQ(services.term("Common/Game mode"), "Mode de jeu");
    EXPECT_EQ(services.term("Common/Nope"), "Common/Nope");
}
