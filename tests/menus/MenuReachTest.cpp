#include <gtest/gtest.h>

#include <string>

#include "engine/ui/ScrollView.h"
#include "game/progression/Reward.h"
#include "game/shell/GameManager.h"
#include "game/shell/GameState.h"
#include "game/ui/ConfirmBox.h"
#include "game/ui/ModeListNames.h"
#include "tests/menus/MenuGame.h"

using menu_test::MenuGame;

namespace {

// What a player's real pointer does on the menu, with the mouse as in the window: presses
// that land on a card, on a button inside a card or beside the cards, the wheel and the back
// key. Scripts of taps by name skip the hit-testing these go through.
class MenuReach : public MenuGame {
protected:
    engine::ScrollView* modeList() {
        engine::GameObject* view = e.find(Halvo::ModeListNames::View);
        return view ? view->getComponent<engine::ScrollView>() : nullptr;
    }
    bool inState(Halvo::GameStates state) {
        auto* root = Halvo::GameManager::instance;
        return root && root->State && root->State->IsCurrentState(state);
    }
    bool openModeList() {
        return play("0 wait Menu/Play\n0.1 tap Menu/Play\n0.2 wait ModeList/BasicStage/Play\n",
                    1.5f);
    }
};

}  // namespace

// A drag up from anywhere in the list scrolls it, whatever takes the press first: the body of a
// card (no control of its own), the play button of a card (the drag is handed over once it
// goes beyond a few units, and the button does not start its match) or the margin between two
// cards. A drag back down brings it to the top again.
TEST_F(MenuReach, ADragOnACardOrBesideItScrollsTheModeList) {
    struct Case {
        const char* where;
        const char* x;
        const char* y;
    };
    for (const Case& c :
         {Case{"a card's body", "0.5", "0.70"}, Case{"a card's play button", "0.25", "0.47"},
          Case{"beside the cards", "0.04", "0.6"}}) {
        SCOPED_TRACE(c.where);
        ASSERT_TRUE(openModeList());
        engine::ScrollView* list = modeList();
        ASSERT_NE(list, nullptr);
        ASSERT_GT(list->maxScroll(), 200) << "the list is longer than the screen";
        list->setContentPosition(0);
        const std::string x = c.x, y = c.y;
        ASSERT_TRUE(play("0 down " + x + " " + y + "\n0.05 move " + x + " 0.6\n0.1 move " + x +
                             " 0.45\n0.15 move " + x + " 0.35\n0.2 up " + x + " 0.35\n",
                         0.5f));
        EXPECT_GT(list->contentPosition(), 100);
        EXPECT_TRUE(inState(Halvo::GameStates::MainMenu)) << "no match started";
        ASSERT_TRUE(play("0 down " + x + " 0.35\n0.05 move " + x + " 0.5\n0.1 move " + x +
                             " 0.9\n0.15 up " + x + " 0.9\n",
                         0.5f));
        EXPECT_EQ(list->contentPosition(), 0);
        ASSERT_TRUE(play("0 back\n", 0.5f));
    }
}

// A press that does not move stays a tap of the button under it.
TEST_F(MenuReach, APressThatStaysIsStillATapOfTheCardsButton) {
    ASSERT_TRUE(openModeList());
    ASSERT_TRUE(play("0 down 0.25 0.47\n0.1 up 0.25 0.47\n0.2 wait Hud/Pause\n", 2));
    EXPECT_TRUE(inState(Halvo::GameStates::Playing));
}

// The wheel scrolls the list under the pointer, down and back up, never past its ends.
TEST_F(MenuReach, TheWheelScrollsTheListUnderThePointer) {
    ASSERT_TRUE(openModeList());
    engine::ScrollView* list = modeList();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(play("0 wheel 0.5 0.6 -2\n", 0.2f));
    const float down = list->contentPosition();
    EXPECT_GT(down, 100);
    ASSERT_TRUE(play("0 wheel 0.5 0.6 -100\n", 0.2f));
    EXPECT_EQ(list->contentPosition(), list->maxScroll());
    ASSERT_TRUE(play("0 wheel 0.5 0.6 100\n", 0.2f));
    EXPECT_EQ(list->contentPosition(), 0);
    // Over the panel's title, outside the list, the wheel moves nothing.
    ASSERT_TRUE(play("0 wheel 0.5 0.04 -2\n", 0.2f));
    EXPECT_EQ(list->contentPosition(), 0);
}

// The back key on the how-to-play pages opened from the menu turns the pages back and then
// closes them; it never asks whether to quit the game.
TEST_F(MenuReach, TheBackKeyOnTheHowToPlayPagesWalksBackToTheMenu) {
    ASSERT_TRUE(
        play("0 tap Menu/HowToPlay\n0.1 wait HowToPlay/Next\n0.2 tap HowToPlay/Next\n"
             "0.3 wait HowToPlay/Previous\n0.5 back\n",
             1));
    EXPECT_FALSE(e.find("HowToPlay/Previous")) << "back on the first page";
    ASSERT_TRUE(play("0 back\n", 1));
    EXPECT_FALSE(e.find("HowToPlay")) << "the pages closed";
    EXPECT_FALSE(Halvo::ConfirmBox::IsOpen()) << "no quit question";
    ASSERT_TRUE(play("0 back\n0.1 wait ConfirmBox/No\n0.2 tap ConfirmBox/No\n", 1));
}

// The back key pauses a match and, pressed again, resumes it; over the quit question it
// closes the question.
TEST_F(MenuReach, TheBackKeyPausesAndResumes) {
    ASSERT_TRUE(openModeList());
    ASSERT_TRUE(play("0 tap ModeList/BasicStage/Play\n0.1 wait Hud/Pause\n1 back\n", 1.5f));
    EXPECT_TRUE(inState(Halvo::GameStates::Pause));
    EXPECT_EQ(e.clock().timeScale(), 0);
    // With the quit question open the key closes the question first.
    ASSERT_TRUE(play("0 tap Hud/Quit\n0.1 wait Hud/QuitYes\n0.2 back\n", 0.5f));
    EXPECT_FALSE(e.find("Hud/QuitYes"));
    EXPECT_TRUE(inState(Halvo::GameStates::Pause));
    ASSERT_TRUE(play("0 back\n", 0.5f));
    EXPECT_TRUE(inState(Halvo::GameStates::Playing));
    EXPECT_EQ(e.clock().timeScale(), 1);
}

// A reward revealed while a paused match is left for the menu shows its message on the menu;
// after its Continue the menu takes the player's presses and the time runs.
TEST_F(MenuReach, TheMenuTakesPressesAfterTheRewardMessageOfAPausedMatchLeft) {
    ASSERT_FALSE(Halvo::Reward::thisSet().empty());
    Halvo::Reward* reward = Halvo::Reward::thisSet().front();
    ASSERT_TRUE(openModeList());
    ASSERT_TRUE(
        play("0 tap ModeList/BasicStage/Play\n0.1 wait Hud/Pause\n1 tap Hud/Pause\n"
             "1.1 wait Hud/Quit\n1.2 tap Hud/Quit\n1.3 wait Hud/QuitYes\n",
             3));
    // As if the match had just reached the reward's level.
    reward->revealAtLevel = 1;
    reward->shownAsNew = false;
    ASSERT_TRUE(
        play("0 tap Hud/QuitYes\n0.1 wait ConfirmBox/Continue\n0.5 tap ConfirmBox/Continue\n"
             "0.6 wait Menu/Play\n",
             2));
    EXPECT_EQ(e.clock().timeScale(), 1);
    EXPECT_TRUE(openModeList()) << "the menu took the press";
    ASSERT_TRUE(play("0 back\n0.5 wait Menu/Play\n", 1.5f));
}
