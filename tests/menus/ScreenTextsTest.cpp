// Every text a player sees, on every screen, in every language, comes from the language's
// table: no raw term key, no word the table does not hold, no key the code asks for that a
// table lacks.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/runner/ModeChoice.h"
#include "engine/platform/AssetsFolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"
#include "game/modes/Gamemode.h"
#include "game/online/PersistentLeaderboard.h"
#include "game/persistence/GameSettings.h"
#include "game/scenes/MenuPanels.h"
#include "game/services/LeaderboardWindow.h"
#include "game/shell/GameManager.h"
#include "game/shell/GameOverManager.h"
#include "game/ui/MenuSlide.h"
#include "game/ui/TermKeys.h"
#include "tests/menus/MenuGame.h"
#include "tests/support/LayoutCheck.h"
#include "tests/support/TextCheck.h"

namespace {

// The game at its first start in one language, walking every screen.
class ScreenTexts : public menu_test::MenuGame, public testing::WithParamInterface<std::string> {
protected:
    std::string language() const override { return GetParam(); }
    bool firstStart() const override { return true; }
    void SetUp() override {
        MenuGame::SetUp();
        check.emplace(game->languages().tables(), GetParam(), text_check::termCategories());
        // The filler players of the offline leaderboards are names, in no table.
        std::ifstream fillers(engine::AssetsFolder::sourceTreeAssets() / "lb_filler.txt");
        for (std::string name; std::getline(fillers, name);)
            check->allow(name);
        run(0.4f);
    }
    void expectFromTables(const std::string& where) {
        for (const std::string& p :
             check->problems(e,
                             {"MainMenu", "Dialogs", "GdprCanvas", "GameOver", "Hud", "Leaderboard",
                              "LeaderboardCanvas", "SocialCanvas", "RateCanvas"},
                             where))
            ADD_FAILURE() << p;
    }

    std::optional<text_check::LanguageCheck> check;
};

}  // namespace

TEST_P(ScreenTexts, EveryShownTextOfEveryScreenComesFromTheLanguagesTable) {
    const auto fromTables = [this](const std::string& where) { expectFromTables(where); };
    fromTables("first start");
    throughHowToPlayPages(fromTables);
    Halvo::GameSettings::HasUserFinishedTutorial.Value(true);
    Halvo::GameManager::instance->HowToPlayPanel->setActive(false);
    ASSERT_NO_FATAL_FAILURE(throughEveryPanel(fromTables));
    fromTables("main menu");
    ASSERT_TRUE(play("0.1 back\n", 0.5f));
    expectFromTables("quit question");

    halvo::app::chooseMode("BasicStage", std::nullopt).Play();
    run(1.5f);
    expectFromTables("match");
    ASSERT_TRUE(play("0.1 tap Hud/Pause\n", 0.5f));
    expectFromTables("pause");
    for (const char* modeName : {"BasicStage", "BasicSA"}) {
        showLostGameOver(modeName);
        expectFromTables(std::string("game over of ") + modeName);
    }
    // The runner's services show no window: open the offline board as the root's services do.
    if (!Halvo::PersistentLeaderboard::instance)
        e.service<Halvo::LeaderboardWindowMaker>()->makeIn(e);
    Halvo::PersistentLeaderboard::DisplayLeaderboard(Halvo::Gamemode::currentMode);
    run(1);
    ASSERT_NE(e.find("Leaderboard"), nullptr);
    expectFromTables("the offline leaderboard");
    EXPECT_GT(check->checked, 300) << "the walk reached every screen";
    EXPECT_TRUE(game->languages().tables().missingKeys().empty())
        << "asked for but in no table: " << *game->languages().tables().missingKeys().begin();
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenTexts, testing::Values("en", "fr"));
