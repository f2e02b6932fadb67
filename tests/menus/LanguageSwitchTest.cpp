// Choosing another language changes every text at once, the catalogues' included, without a
// restart; choosing the first one again brings every text back.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/modes/Gamemode.h"
#include "game/progression/Achievement.h"
#include "game/progression/Reward.h"
#include "game/progression/Trackables.h"
#include "game/scenes/MenuPanels.h"
#include "game/shell/GameManager.h"
#include "game/ui/MenuSlide.h"
#include "game/ui/TermKeys.h"
#include "game/ui/Terms.h"
#include "tests/menus/MenuGame.h"
#include "tests/support/TextCheck.h"

namespace {

class LanguageSwitch : public menu_test::MenuGame {
protected:
    // Picks `code` on the language panel, as a player does.
    void choose(const std::string& code) {
        ASSERT_TRUE(play("0.1 tap Menu/Language\n1.5 tap Language/" + code + "\n", 3));
        run(1.5f);
    }
    // Opens every panel in turn (the mode list among them) and checks its texts.
    void expectEveryPanelIn(const std::string& code) {
        text_check::LanguageCheck check(game->languages().tables(), code,
                                        text_check::termCategories());
        ASSERT_NO_FATAL_FAILURE(throughEveryPanel([&](const std::string& id) {
            for (const std::string& problem : check.problems(e, {"MainMenu"}, code + " " + id))
                ADD_FAILURE() << problem;
        }));
        for (const std::string& problem : check.problems(e, {"MainMenu"}, code + " main menu"))
            ADD_FAILURE() << problem;
        EXPECT_GT(check.checked, 100);
    }
    // The catalogues hold the texts of the current language.
    void expectCatalogues() {
        for (const Halvo::Gamemode* m : Halvo::Gamemode::thisSet()) {
            EXPECT_EQ(m->modeName, Halvo::Terms::Text(m->nameTerm));
            EXPECT_EQ(m->details, Halvo::Terms::Text(m->detailsTerm));
        }
        EXPECT_EQ(Halvo::GameManager::instance->Stat_Score->description,
                  Halvo::Terms::Text("stats/Stat_Score"));
        EXPECT_EQ(Halvo::Reward::getByIdAndRank(1004, 1)->textRevealed,
                  Halvo::Terms::Text("rewards/reward_Determination_title"));
        EXPECT_EQ(Halvo::Reward::getByIdAndRank(10003, 1)->textHidden,
                  Halvo::Terms::Text("rewards/reward_Gamemode_hidden"));
        EXPECT_EQ(Halvo::Achievement::getByIdAndRank(3, 1)->objective->description,
                  Halvo::Terms::Format("achievements/Unlock_X_Upgrades", {"10"}));
    }
};

}  // namespace

TEST_F(LanguageSwitch, EveryPanelAndTheModeListFollowAChoiceAndAChoiceBack) {
    expectEveryPanelIn("en");
    const std::string englishName = Halvo::Gamemode::thisSet()[3]->modeName;
    choose("fr");
    EXPECT_EQ(game->languages().tables().currentCode(), "fr");
    expectCatalogues();
    EXPECT_NE(Halvo::Gamemode::thisSet()[3]->modeName, englishName);
    expectEveryPanelIn("fr");
    choose("en");
    EXPECT_EQ(game->languages().tables().currentCode(), "en");
    expectCatalogues();
    EXPECT_EQ(Halvo::Gamemode::thisSet()[3]->modeName, englishName);
    expectEveryPanelIn("en");
}
