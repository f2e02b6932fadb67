#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "app/runner/RunnerScenes.h"
#include "app/runner/RunnerServices.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/AssetsFolder.h"
#include "engine/platform/Localization.h"
#include "engine/platform/Picture.h"
#include "engine/platform/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "engine/ui/WidgetTapTargets.h"
#include "game/currency/IapMoney.h"
#include "game/modes/Gamemode.h"
#include "game/persistence/GameSettings.h"
#include "game/progression/Achievement.h"
#include "game/progression/AchievementEntry.h"
#include "game/progression/MenuRewardButton.h"
#include "game/progression/Reward.h"
#include "game/progression/XpManager.h"
#include "game/services/DrawnPictures.h"
#include "game/services/ResourceLoader.h"
#include "game/ui/ConfirmBox.h"
#include "game/ui/DialogNames.h"
#include "game/ui/MenuSlide.h"
#include "game/ui/Terms.h"
#include "tests/menus/MenuGame.h"
#include "tests/support/LayoutCheck.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
using Halvo::IapMoney;
using Halvo::MenuRewardButton;
using Halvo::Reward;
using Halvo::RewardButtonState;

// The game started in English on its main menu, for a player at level 12 with 100 stars.
class ProgressPages : public menu_test::MenuGame {
protected:
    void SetUp() override {
        // The game has to be running before its level and balance can be set.
        MenuGame::SetUp();
        Halvo::XpManager::Instance()->Xp(12.0f);
        IapMoney::Instance().Value(100);
        // ForceClose tells whether it closed a box, so the loop ends when none is left. A box
        // still open would answer the later questions about IsOpen wrongly.
        while (Halvo::ConfirmBox::ForceClose()) {  // the rewards just revealed are announced
        }
        run(0.2f);
    }
    // Looks the line up anew on each call, so it is right after the list was rebuilt. Null when
    // there is no such object or it is not a reward line. Names are made of the reward's id and
    // rank: "Rewards/1101-2" is rank 2 of 1101.
    MenuRewardButton* line(const std::string& name) {
        engine::GameObject* o = e.find(name);
        return o ? o->getComponent<MenuRewardButton>() : nullptr;
    }
    void openRewards() {
        // Three seconds let the page open and its list fill before a test reads the lines.
        ASSERT_TRUE(play("0.1 tap Menu/Rewards\n", 3));
        while (Halvo::ConfirmBox::ForceClose()) {  // the free rewards taken are announced
        }
        run(0.2f);
    }
};

}  // namespace

TEST_F(ProgressPages, BuyingARewardChargesItCountsItAndOffersTheNextRank) {
    openRewards();
    ASSERT_NE(line("Rewards/1101-1"), nullptr);
    EXPECT_EQ(line("Rewards/1101-1")->buttonState, RewardButtonState::ForSale);
    ASSERT_NE(line("Rewards/1101-2"), nullptr);
    // The next rank already has its line, but in the Hidden state until the rank before it is
    // owned.
    EXPECT_EQ(line("Rewards/1101-2")->buttonState, RewardButtonState::Hidden);
    const std::string before = textOf("Rewards/Counter");

    // Buy only raises the question; the stars are taken when it is answered with yes.
    ASSERT_TRUE(play("0.1 tap Rewards/1101-1/Buy\n", 0.4f));
    ASSERT_TRUE(Halvo::ConfirmBox::IsOpen());
    ASSERT_TRUE(play(std::string("0.1 tap ") + Halvo::DialogNames::IapYes + "\n", 0.5f));

    // The first rank costs 5: 100 - 5 = 95.
    EXPECT_EQ(IapMoney::Instance().Value(), 95);
    EXPECT_TRUE(Reward::getByIdAndRank(1101, 1)->Bought());
    EXPECT_EQ(line("Rewards/1101-1")->buttonState, RewardButtonState::On);
    EXPECT_EQ(line("Rewards/1101-2")->buttonState, RewardButtonState::ForSale);
    EXPECT_NE(textOf("Rewards/Counter"), before);
}

TEST_F(ProgressPages, AnOwnedRewardIsSwitchedOffAndOnAgain) {
    openRewards();
    // The 0.4 s between the taps give the confirmation box time to open; a tap on a name not yet
    // shown would fail the script.
    ASSERT_TRUE(play("0.1 tap Rewards/1101-1/Buy\n0.5 tap ConfirmBox/IapYes\n", 1));
    ASSERT_TRUE(play("0.1 tap Rewards/1101-1/Toggle\n", 0.4f));
    EXPECT_FALSE(Reward::getByIdAndRank(1101, 1)->Active());
    EXPECT_EQ(line("Rewards/1101-1")->buttonState, RewardButtonState::Off);
    ASSERT_TRUE(play("0.1 tap Rewards/1101-1/Toggle\n", 0.4f));
    EXPECT_TRUE(Reward::getByIdAndRank(1101, 1)->Active());
    // Switching changes whether the reward is active, never whether it is owned.
    EXPECT_TRUE(Reward::getByIdAndRank(1101, 1)->Bought());
}

TEST_F(ProgressPages, QuickTapsOnBuyAndOnTheConfirmationChargeOnce) {
    openRewards();
    // The second tap comes 0.05 s after the first, about three frames, when the first question may
    // not cover the button yet.
    ASSERT_TRUE(
        play("0.1 tap Rewards/1101-1/Buy\n0.15 tap Rewards/1101-1/Buy\n"
             "0.5 tap ConfirmBox/IapYes\n",
             1));
    // A second question, if one was queued behind the first, is answered yes as well.
    if (Halvo::ConfirmBox::IsOpen()) {
        ASSERT_TRUE(play("0.1 tap ConfirmBox/IapYes\n", 0.5f));
    }
    // Charged twice, the balance would be 90 and the total spent 10.
    EXPECT_EQ(IapMoney::Instance().Value(), 95);
    EXPECT_EQ(IapMoney::Instance().spent, 5);
}

TEST_F(ProgressPages, AShortBalanceBuysNothing) {
    // Less than the price of 5; it replaces the 100 stars given in SetUp.
    IapMoney::Instance().Value(3);
    openRewards();
    ASSERT_TRUE(play("0.1 tap Rewards/1101-1/Buy\n", 0.4f));
    EXPECT_TRUE(Halvo::ConfirmBox::IsOpen());  // the account says the balance is short
    while (Halvo::ConfirmBox::ForceClose()) {
    }
    run(0.2f);
    EXPECT_FALSE(Reward::getByIdAndRank(1101, 1)->Bought());
    EXPECT_EQ(IapMoney::Instance().Value(), 3);
    EXPECT_EQ(line("Rewards/1101-1")->buttonState, RewardButtonState::ForSale);
}

TEST_F(ProgressPages, TheRewardsListEndsWithTheMoreToComeMessage) {
    openRewards();
    EXPECT_EQ(textOf("Rewards/More"), Halvo::Terms::Text("rewards/MoreToCome"));
}

TEST_F(ProgressPages, LeavingTheRewardsPageWhileItFillsTurnsSavingBackOn) {
    // Back is tapped 0.2 s after the page was opened, while its lines are still being added.
    // Saving is off during the filling and the flag is static, so a page left halfway has to turn
    // it on again or it would stay off.
    ASSERT_TRUE(play("0.1 tap Menu/Rewards\n0.3 tap Back/Rewards\n", 1.5f));
    EXPECT_TRUE(Reward::savingAllowed);
}

TEST_F(ProgressPages, ACompletedAchievementShowsItsCheckAndTheScoreCountsIt) {
    Halvo::Achievement* first = Halvo::Achievement::thisSet().front();
    first->Complete();
    // Completing an achievement may announce itself in a box, which is closed before the menu is
    // tapped.
    while (Halvo::ConfirmBox::ForceClose()) {
    }
    ASSERT_TRUE(play("0.1 tap Menu/Achievements\n", 3.5f));
    const std::string name =
        "Achievements/" + std::to_string(first->id) + "-" + std::to_string(first->rank);
    engine::GameObject* entry = e.find(name);
    ASSERT_NE(entry, nullptr) << name;
    auto* a = entry->getComponent<Halvo::AchievementEntry>();
    EXPECT_TRUE(a->CompletionCheck->activeSelf());
    EXPECT_EQ(a->Points->text, std::to_string(first->points));
    // A search from position 0 that returns 0 means "starts with". The " / " belongs to the
    // prefix, so that a score of 100 does not pass for 10.
    EXPECT_EQ(textOf("Achievements/Score").rfind(std::to_string(first->points) + " / ", 0), 0u)
        << textOf("Achievements/Score");
    // Every achievement is listed, a locked one without the check.
    int lines = 0;
    int checked = 0;
    for (engine::GameObject* child : e.find("Achievements/List")->children()) {
        // Children of the list that are not achievement lines are not counted.
        if (auto* l = child->getComponent<Halvo::AchievementEntry>()) {
            ++lines;
            checked += l->CompletionCheck->activeSelf() ? 1 : 0;
        }
    }
    EXPECT_EQ(lines, static_cast<int>(Halvo::Achievement::thisSet().size()));
    EXPECT_EQ(checked, 1);
}

// The page is left and opened again while the price question is open: the answer still buys
// the reward once, and the new list shows it owned.
TEST_F(ProgressPages, AConfirmationAfterTheListWasRebuiltBuysOnce) {
    openRewards();
    ASSERT_TRUE(play("0.1 tap Rewards/1101-1/Buy\n", 0.4f));
    ASSERT_TRUE(Halvo::ConfirmBox::IsOpen());
    engine::GameObject* panel = e.find("Panel/Rewards");
    ASSERT_NE(panel, nullptr);
    // Hiding and showing the panel rebuilds the list while the question stays open. The line that
    // asked is gone by the time of the answer, so the purchase must not depend on it.
    panel->setActive(false);
    panel->setActive(true);
    run(2.5f);
    ASSERT_TRUE(play("0.1 tap ConfirmBox/IapYes\n", 0.5f));
    EXPECT_EQ(IapMoney::Instance().Value(), 95);
    ASSERT_NE(line("Rewards/1101-1"), nullptr);
    EXPECT_EQ(line("Rewards/1101-1")->buttonState, RewardButtonState::On);
    EXPECT_EQ(line("Rewards/1101-2")->buttonState, RewardButtonState::ForSale);
}

// Opened from the menu (as the mode list does), the leaderboard window takes the back key:
// it closes, and the menu neither walks back nor asks to quit.
TEST_F(ProgressPages, TheLeaderboardOverTheMenuClosesOnTheBackKeyAlone) {
    Halvo::Gamemode::ShowLeaderboard(
        Halvo::Gamemode::getByGameModeAndDifficulty(Halvo::GameModesEnum::BasicSA, 0));
    run(0.5f);
    // Kept as a pointer, because a search by name would no longer find the window once it is
    // closed; it is hidden, not destroyed.
    engine::GameObject* window = e.find("Leaderboard");
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(play("0.1 back\n", 0.5f));
    EXPECT_FALSE(window->activeInHierarchy());
    EXPECT_FALSE(Halvo::ConfirmBox::IsOpen());
    ASSERT_TRUE(Halvo::MenuSlide::currentMenu);
    EXPECT_EQ(Halvo::MenuSlide::currentMenu->gameObject().name(), "Panel/Main");
}

TEST_F(ProgressPages, TheFirstBuyHintShowsUntilStarsAreSpent) {
    openRewards();
    EXPECT_NE(e.find("Rewards/Hint"), nullptr);
    ASSERT_TRUE(play("0.1 tap Rewards/1101-1/Buy\n0.5 tap ConfirmBox/IapYes\n", 1));
    EXPECT_EQ(e.find("Rewards/Hint"), nullptr);
    // The second tap waits 1.4 s for the menu to be back, and 1.5 s remain for the page to open
    // again.
    ASSERT_TRUE(play("0.1 tap Back/Rewards\n1.5 tap Menu/Rewards\n", 3));
    EXPECT_EQ(e.find("Rewards/Hint"), nullptr);  // something was spent: not shown again
}

TEST_F(ProgressPages, AnAchievementWithItsOwnPictureShowsItTheOthersKeepTheTemplates) {
    Halvo::Achievement* first = Halvo::Achievement::thisSet().front();
    const std::string name = "Sprites/Achievements/achievement_" + std::to_string(first->id) + "_" +
                             std::to_string(first->rank);
    engine::Resources resources{"/nonexistent"};
    resources.addPicture(name, std::make_shared<engine::Picture>(engine::Picture{1, 1, {~0u}}));
    engine::Resources* before = e.service<engine::Resources>();
    e.setService<engine::Resources>(&resources);
    // The game's own medals set aside: only the resource picture is there.
    Halvo::DrawnPictures* drawn = e.service<Halvo::DrawnPictures>();
    e.setService<Halvo::DrawnPictures>(nullptr);
    ASSERT_TRUE(play("0.1 tap Menu/Achievements\n", 3.5f));
    e.setService<Halvo::DrawnPictures>(drawn);
    e.setService<engine::Resources>(before);
    int own = 0;
    int plain = 0;
    for (engine::GameObject* child : e.find("Achievements/List")->children()) {
        auto* a = child->getComponent<Halvo::AchievementEntry>();
        own += a->Icon->sprite == name ? 1 : 0;
        plain += a->Icon->sprite == "icon_star" ? 1 : 0;
    }
    EXPECT_EQ(own, 1);
    EXPECT_EQ(plain, static_cast<int>(Halvo::Achievement::thisSet().size()) - 1);
}

// The pages at level 12, where a dozen rewards are listed, in each language.
class ProgressPagesIn : public ProgressPages, public testing::WithParamInterface<std::string> {
protected:
    // MenuGame::SetUp asks for the language before it starts the game, so all texts are made in
    // the one under test.
    std::string language() const override { return GetParam(); }
};

TEST_P(ProgressPagesIn, EveryListedLineKeepsItsTextsInTheirBoxes) {
    for (const char* page : {"Rewards", "Achievements"}) {
        ASSERT_TRUE(play(std::string("0.1 tap Menu/") + page + "\n", 4));
        while (Halvo::ConfirmBox::ForceClose()) {
        }
        // Each problem is a failure of its own, so one run reports them all instead of stopping at
        // the first.
        for (const std::string& p : layout_check::problems(e, {"MainMenu"}))
            ADD_FAILURE() << page << ": " << p;
        // The next page is opened from the main menu, so this one has to be left first.
        ASSERT_TRUE(play(std::string("0.1 tap Back/") + page + "\n", 1.5f));
    }
}

// A new language is covered by adding its code here; each code runs with a game of its own.
INSTANTIATE_TEST_SUITE_P(Languages, ProgressPagesIn, testing::Values("en", "fr"));
