/*
 * Calls the debug menu's operations directly on a running headless game and checks the game state
 * they change. The fixture builds a new game over an empty folder for each test, and tapAfter
 * places taps in time by running frames before each call. The tests cover the timing of the
 * opening taps, the XP, money, stage and day operations with values they must ignore, and the
 * sliders in both directions.
 */
#include <gtest/gtest.h>

#include "engine/ui/Slider.h"
#include "game/currency/IapMoney.h"
#include "game/match/DifficultyRange.h"
#include "game/modes/Gamemode.h"
#include "game/persistence/SaveManager.h"
#include "tests/diagnostics/DebugGame.h"

namespace {

using Halvo::DebugMenu;
using Halvo::Gamemode;
using Halvo::GameModesEnum;

class DebugMenuTest : public testing::Test {
protected:
    DebugMenu& menu() { return *game.menu(); }
    // The hidden control's tap, `after` seconds after the previous one.
    void tapAfter(float after) {
        // Time passes before the tap, and the handler is called directly, so no widget or input
        // script takes part.
        game.run(after);
        menu().MenuOpenQuery();
    }

    // Declared before game, so the folder is still there when the game's destructor writes its
    // pending saves.
    TempFolder tmp;
    DebugGame game{tmp / "data"};
};

TEST_F(DebugMenuTest, TwoTapsAPauseThenThreeQuickTapsOpenOnTheLastOfThree) {
    tapAfter(0.1f);
    tapAfter(0.2f);
    // The taps fall at about 0.1, 0.3, 1.6, 1.8 and 2.0 s. The one at 1.6 is 1.5 s after the
    // first, so it counts as tap one again and the last becomes tap three.
    tapAfter(1.3f);  // more than a second after the first: counting starts over
    tapAfter(0.2f);
    EXPECT_FALSE(game.panelShown());
    tapAfter(0.2f);
    EXPECT_TRUE(game.panelShown());
    // Opening resets the count, so the next opening needs three new taps.
    EXPECT_EQ(menu().openQueryStep, 0);
}

TEST_F(DebugMenuTest, ThreeTapsSpreadOverMoreThanASecondDoNotOpen) {
    tapAfter(0.1f);
    tapAfter(0.6f);
    // The taps fall at about 0.1, 0.7 and 1.3 s. Each gap is under a second, but the third tap is
    // 1.2 s after the first.
    tapAfter(0.6f);
    EXPECT_FALSE(game.panelShown());
    EXPECT_EQ(menu().openQueryStep,
              1);  // the time frame runs from the first tap: the third starts over
}

TEST_F(DebugMenuTest, AlterXpKnowsItsModesAndIgnoresTheRest) {
    struct Case {
        int mode;
        float before, after;
    };
    // From 3.5, mode 0 gives 0, mode 2 takes off 1, mode 4 takes off 0.2, mode 6 adds 0.2, mode 8
    // adds 1.1, and mode 9 ends at 50.1. The last three modes are unknown and must leave 3.5 as it
    // was.
    const Case cases[] = {{0, 3.5f, 0},    {2, 3.5f, 2.5f}, {4, 3.5f, 3.3f},
                          {6, 3.5f, 3.7f}, {8, 3.5f, 4.6f}, {9, 3.5f, 50.1f},
                          {5, 3.5f, 3.5f}, {1, 3.5f, 3.5f}, {-2, 3.5f, 3.5f}};
    Halvo::XpManager& xp = *Halvo::XpManager::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // XP is set again for each row, so one case does not build on the result of another.
        xp.Xp(c.before);
        menu().AlterXp(c.mode);
        EXPECT_NEAR(xp.Xp(), c.after, 1e-5);
    }
}

TEST_F(DebugMenuTest, AlterIapMoneyWinsSpendsOrDoesNothing) {
    Halvo::IapMoney& money = Halvo::IapMoney::Instance();
    // The starting balance is read rather than assumed. After +40 and -25 it stands 15 higher, and
    // the full grant of 2000 makes that 2015.
    const int start = money.Value();
    menu().AlterIapMoney(0);
    EXPECT_EQ(money.Value(), start);
    menu().AlterIapMoney(40);
    EXPECT_EQ(money.Value(), start + 40);
    menu().AlterIapMoney(-25);
    EXPECT_EQ(money.Value(), start + 15);
    menu().FullXpAndIapMoney();
    EXPECT_EQ(money.Value(), start + 2015);
    EXPECT_FLOAT_EQ(Halvo::XpManager::Instance()->Xp(), 50.1f);
}

TEST_F(DebugMenuTest, SetStageMakesTheWholePartTheLastBeatenStageOfEveryStagedMode) {
    Gamemode* arcade = Gamemode::getByGameModeAndDifficulty(GameModesEnum::BasicSA);
    // A mode without stages gets a score of its own, to show at the end that SetStage leaves such
    // modes alone.
    arcade->currentUserHiScore = 321;
    menu().SetStage(4.7f);
    for (Gamemode* mode : Gamemode::thisSet()) {
        if (!mode->hasStages)
            continue;
        SCOPED_TRACE(mode->modeName);
        // Stage scores count in hundreds: 4.7 is cut to 4, giving 400, so stage 4 is beaten,
        // progress within the stage is 0 and the next stage is 5.
        EXPECT_EQ(mode->currentUserHiScore, 400);
        EXPECT_EQ(mode->LastBeatenStage(), 4);
        EXPECT_EQ(mode->LastStageProgress(), 0);
        EXPECT_EQ(mode->NextStage(), 5);
    }
    EXPECT_EQ(arcade->currentUserHiScore, 321);
}

TEST_F(DebugMenuTest, LockDayLocksWhateverItsValue) {
    ASSERT_NE(Halvo::DayManager::Instance(), nullptr);
    EXPECT_FALSE(Halvo::DayManager::Instance()->dayLocked);
    // Zero is the value one might expect to unlock the day, yet it locks as well.
    menu().LockDay(0);
    EXPECT_TRUE(Halvo::DayManager::Instance()->dayLocked);
}

TEST_F(DebugMenuTest, ADailyResetForTextThatIsNotADayChangesNothing) {
    // The count of save requests serves as the witness: a rejected text must not even ask for a
    // save. The texts tried include a word, a negative number, a fraction and a number too large
    // for a 32-bit int.
    const int requests = static_cast<int>(Halvo::SaveManager::saveRequests);
    for (const char* bad : {"", "tomorrow", "-3", "12.5", "99999999999"})
        menu().SetDailyObjectivesDay(bad);
    EXPECT_EQ(static_cast<int>(Halvo::SaveManager::saveRequests), requests);
}

TEST_F(DebugMenuTest, TheSlidersShowTheCurrentValuesAndMoveThemOnlyWhenMoved) {
    Halvo::DifficultyRange::setAllInstancesByFactor(0.6f);
    // Activating the panel is what fills the sliders from the current values. The factor is
    // checked again afterwards because filling a slider must not write back to the game.
    menu().gameObject().setActive(true);
    EXPECT_FLOAT_EQ(menu().DifficultySlider->value(), 0.6f);
    EXPECT_FLOAT_EQ(menu().GraphicQualitySlider->value(),
                    static_cast<float>(DebugMenu::qualityLevel));
    EXPECT_FLOAT_EQ(Halvo::DifficultyRange::CurrentGlobalFactor(), 0.6f);
    menu().DifficultySlider->setValue(1.5f);
    EXPECT_FLOAT_EQ(Halvo::DifficultyRange::CurrentGlobalFactor(), 1.5f);
    // The level is a whole number, so a slider position of 1.4 ends as level 1.
    menu().GraphicQualitySlider->setValue(1.4f);
    EXPECT_EQ(DebugMenu::qualityLevel, 1);
}

}  // namespace
