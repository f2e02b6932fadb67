#include <gtest/gtest.h>

#include <string>

#include "app/runner/ModeChoice.h"
#include "engine/render/Palette.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/feedback/spriteColorPulse.h"
#include "game/match/ComboManager.h"
#include "game/match/GameplayManager.h"
#include "game/match/Parameters.h"
#include "game/match/bubble.h"
#include "game/modes/Gamemode.h"
#include "game/persistence/GameSettings.h"
#include "game/progression/Reward.h"
#include "game/ui/MatchHudNames.h"
#include "tests/menus/MenuGame.h"

namespace {

using engine::GameObject;
using Halvo::GameplayManager;
namespace N = Halvo::MatchHudNames;

// A returning player on the main menu goes into a match of `mode` from the mode list and plays
// it with touches and taps by name, as the real game runs headless.
class MatchControlsFlow : public menu_test::MenuGame {
protected:
    void enterMatch(const std::string& mode) {
        ASSERT_TRUE(play("0 tap Menu/Play\n0.1 wait ModeList/" + mode + "/Play\n0.4 tap ModeList/" +
                             mode + "/Play\n0.5 wait Hud/Pause\n",
                         1.2f));
        ASSERT_EQ(e.currentScene(), "gameplay");
    }
    // As the settings panel's toggle does (its own test taps it); the notice it opens is
    // closed as a player closes it.
    void turnSimplifiedControlsOff() {
        Halvo::GameSettings::SimplifiedGameplay.Value(false);
        ASSERT_TRUE(play("0 wait ConfirmBox/Continue\n0.2 tap ConfirmBox/Continue\n", 0.5f));
        ASSERT_FALSE(Halvo::GameSettings::SimplifiedGameplay.Value());
    }
    // A mode above the player's level, started as the mode list starts it.
    void startLockedMode(const std::string& mode) {
        halvo::app::chooseMode(mode, std::nullopt).Play();
        run(0.3f);
        ASSERT_EQ(e.currentScene(), "gameplay");
    }
    float boardAngle() { return GameplayManager::instance->Rotator->transform().rotation(); }
    bool shown(const char* name) { return e.find(name) != nullptr; }
    int litHearts() {
        int lit = 0;
        for (GameObject* o : e.find(N::Root)->children()) {
            if (o->name() == N::Heart && o->activeInHierarchy())
                lit += o->getComponent<engine::UiImage>()->color == engine::Palette::danger();
        }
        return lit;
    }
    int hearts() {
        int n = 0;
        for (GameObject* o : e.find(N::Root)->children())
            n += o->name() == N::Heart && o->activeInHierarchy();
        return n;
    }
    // An element runs out its danger countdown: the match loses a life the way it always does.
    void letAnElementFail() {
        ASSERT_FALSE(Halvo::bubble::livingBubbles.empty());
        Halvo::bubble::livingBubbles.begin()->second->setTimer(0.1f);
        run(0.4f);
    }
};

}  // namespace

TEST_F(MatchControlsFlow, SimplifiedControlsOnHoldTheHalfOfTheScreenThatTurnsTheBoard) {
    ASSERT_TRUE(Halvo::GameSettings::SimplifiedGameplay.Value());  // on out of the box
    enterMatch("BasicStage");
    ASSERT_FALSE(Halvo::Parameters::I().holdMode);  // a drag mode, played by holding
    EXPECT_TRUE(shown(N::TipHoldTwoWays));
    EXPECT_FALSE(shown(N::TipRotate));
    const float start = boardAngle();
    ASSERT_TRUE(play("0 down 0.2 0.8\n1 up 0.2 0.8\n", 1.2f));
    EXPECT_FALSE(shown(N::TipHoldTwoWays)) << "the hint goes at the first touch";
    const float afterLeft = boardAngle();
    EXPECT_NEAR(afterLeft - start, 200, 10) << "the left half turns it counter-clockwise";
    ASSERT_TRUE(play("0 down 0.8 0.8\n0.5 up 0.8 0.8\n", 0.7f));
    EXPECT_NEAR(boardAngle() - afterLeft, -100, 10) << "the right half turns it clockwise";
}

TEST_F(MatchControlsFlow, SimplifiedControlsOffDragTheBoardRoundAndAStillFingerTurnsNothing) {
    turnSimplifiedControlsOff();
    enterMatch("BasicStage");
    EXPECT_TRUE(shown(N::TipRotate));
    EXPECT_FALSE(shown(N::TipHoldTwoWays));
    const float start = boardAngle();
    ASSERT_TRUE(play("0 down 0.2 0.8\n1 up 0.2 0.8\n", 1.2f));
    EXPECT_NEAR(boardAngle(), start, 0.5f) << "a finger that does not move turns nothing";
    EXPECT_FALSE(shown(N::TipRotate));
    // From the right of the dock to its top: a quarter turn counter-clockwise.
    ASSERT_TRUE(play("0 down 0.75 0.5\n0.05 move 0.5 0.35\n1.2 up 0.5 0.35\n", 1.5f));
    EXPECT_NEAR(boardAngle() - start, 90, 1);
}

TEST_F(MatchControlsFlow, APressOnPauseIsNotATouchOfTheBoard) {
    enterMatch("BasicStage");
    const float start = boardAngle();
    ASSERT_TRUE(play("0 tap Hud/Pause\n0.3 tap Hud/Resume\n", 0.6f));
    EXPECT_FLOAT_EQ(boardAngle(), start);
    EXPECT_TRUE(shown(N::TipHoldTwoWays)) << "the hint stays until the board is touched";
}

TEST_F(MatchControlsFlow, AHoldMatchShowsFourHeartsAndALostLifeDimsOne) {
    startLockedMode("HoldStage");
    EXPECT_TRUE(shown(N::TipHold));
    EXPECT_EQ(hearts(), 4);
    EXPECT_EQ(litHearts(), 4);
    EXPECT_EQ(textOf(N::HPtext), "Lives 4");
    letAnElementFail();
    EXPECT_EQ(GameplayManager::instance->LifeCount(), 3);
    EXPECT_EQ(hearts(), 4);
    EXPECT_EQ(litHearts(), 3);
    EXPECT_EQ(textOf(N::HPtext), "Lives 3");
    EXPECT_FALSE(shown("LastLifeRing"));
}

TEST_F(MatchControlsFlow, TheLastLifeSetsThePlayZoneEdgePulsing) {
    enterMatch("BasicStage");
    ASSERT_EQ(hearts(), 2);
    EXPECT_FALSE(shown("LastLifeRing"));
    letAnElementFail();
    ASSERT_EQ(litHearts(), 1);
    GameObject* ring = e.find("LastLifeRing");
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->getComponent<Halvo::spriteColorPulse>()->enabled());
}

TEST_F(MatchControlsFlow, TheComboDisplayFollowsTheMeter) {
    // Off in every mode of its own: no display, whatever the removals.
    enterMatch("BasicStage");
    Halvo::ComboManager* combo = GameplayManager::instance->comboManager.get();
    combo->increaseByLevelFraction(2.1f);
    run(0.1f);
    EXPECT_FALSE(shown(N::Combo));
    ASSERT_TRUE(
        play("0 tap Hud/Pause\n0.2 tap Hud/Quit\n0.4 tap Hud/QuitYes\n0.5 wait Menu/Play\n", 1.0f));

    // The combo reward's ceiling turns it on: hidden at 0, then the value, and the level's
    // strip.
    Halvo::Reward::getByIdAndRank(101, 1)->setAsBought();
    enterMatch("BasicStage");
    ASSERT_EQ(Halvo::Parameters::Common().ComboMaxValue, 4);
    combo = GameplayManager::instance->comboManager.get();
    EXPECT_FALSE(shown(N::Combo)) << "no combo yet";
    combo->increaseByLevelFraction(2.1f);
    run(1.2f);
    ASSERT_TRUE(shown(N::Combo));
    EXPECT_EQ(textOf(N::ComboText), "+2");
    auto* level = e.find("Hud/ComboLevel")->getComponent<engine::UiImage>();
    EXPECT_NEAR(level->fillAmount, 2.1f / 5, 0.02f) << "the combo intensity: level / 5";
    auto* timeLeft = e.find("Hud/ComboFill")->getComponent<engine::UiImage>();
    EXPECT_LT(timeLeft->fillAmount, 1);
    EXPECT_GT(timeLeft->fillAmount, 0.7f);
    // 8 × 0.95² s to level 1, 8 × 0.95 s more to 0: the display goes with the combo.
    run(7.5f);
    EXPECT_EQ(textOf(N::ComboText), "+1");
    run(8);
    EXPECT_FALSE(shown(N::Combo));
}

TEST_F(MatchControlsFlow, ThePowerButtonTapsAndHoldsAndNeverTurnsTheBoard) {
    enterMatch("BasicStage");
    EXPECT_FALSE(shown(N::Power)) << "no power of its own: no button";
    Halvo::Parameters::I().power = Halvo::Powers::AccelerateAttacker;
    Halvo::Parameters::I().powerHold = Halvo::PowersHold::FastMotion;
    run(0.1f);
    ASSERT_TRUE(shown(N::Power));
    // The button's centre as the window shows it, in the script's screen fractions.
    auto* canvas = e.find(N::Root)->getComponent<engine::Canvas>();
    const engine::Vec2 at =
        canvas->screenCentreOf(*e.find(N::Power)->getComponent<engine::RectTransform>());
    const engine::Vec2 screen = e.input().screenSize();
    const std::string where =
        std::to_string(at.x / screen.x) + " " + std::to_string(1 - at.y / screen.y) + "\n";
    const float start = boardAngle();

    // Held past the hold time: fast motion while held, and no tap at the release.
    ASSERT_TRUE(play("0 down " + where, 0.35f));
    EXPECT_FLOAT_EQ(e.clock().timeScale(), 2);
    const std::size_t before = Halvo::bubble::livingBubbles.size();
    ASSERT_TRUE(play("0 up " + where, 0.1f));
    EXPECT_FLOAT_EQ(e.clock().timeScale(), 1);
    EXPECT_EQ(Halvo::bubble::livingBubbles.size(), before);

    // A tap: the next element comes at once.
    ASSERT_TRUE(play("0 tap Hud/Power\n", 0.1f));
    EXPECT_EQ(Halvo::bubble::livingBubbles.size(), before + 1);
    EXPECT_FLOAT_EQ(boardAngle(), start);
}
