#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/Engine.h"
#include "game/common/TextField.h"
#include "game/match/ComboManager.h"
#include "game/match/Parameters.h"
#include "tests/support/ForgottenRun.h"

using Halvo::ComboManager;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct ComboFixture : ::testing::Test {
    ForgottenRun forgotten;  // class-wide state: forgotten before the test and after it
    engine::Engine e;
    ComboManager* combo = nullptr;
    engine::GameObject* visuals = nullptr;
    Halvo::TextField* text = nullptr;
    // Negative until the callback has run, so a check for a gauge above 0 also proves that it was
    // called.
    float gauge = -1;

    void make(float ceiling, ComboManager::Modes mode = ComboManager::Modes::Additional) {
        Halvo::Parameters::ResetToDefault();
        // Written before the component exists, so the meter starts with this ceiling.
        Halvo::Parameters::Common().ComboMaxValue = ceiling;
        auto* root = e.createObject("combo");
        visuals = e.createObject("visuals", root);
        text = visuals->addComponent<Halvo::TextField>();
        e.beginConstruction();
        combo = root->addComponent<ComboManager>();
        combo->mode = mode;
        combo->comboVisuals = visuals;
        combo->comboText = text;
        combo->comboTimerJauge = [this](float f) { gauge = f; };
        e.endConstruction();
        e.tick(kFrame);  // start: resting value shown
    }
    void seconds(float s) {
        // Rounds to the nearest frame count, 426 for 7.1 s, because a float quotient just below a
        // whole number would otherwise lose a frame. The ticks are real time; the clock's scale
        // decides how much game time passes.
        for (int i = 0; i < static_cast<int>(std::lround(s / kFrame)); ++i)
            e.tick(kFrame);
    }
};

}  // namespace

TEST_F(ComboFixture, ARaiseShowsTheWholeLevelAndAddsItToTheNextScore) {
    make(5);
    EXPECT_FALSE(visuals->activeSelf());  // 0 is not shown
    combo->increaseByLevelFraction(2.1f);
    EXPECT_TRUE(visuals->activeSelf());
    EXPECT_EQ(text->text(), "+2");
    EXPECT_EQ(combo->getScore(6), 8);
}

TEST_F(ComboFixture, TheLevelDropsOneWholeStepWhenItsTimeRunsOut) {
    make(5);
    combo->increaseByLevelFraction(2.1f);
    // The base time of 8 s shrinks by 5 % for each whole level, so a higher combo runs out sooner.
    EXPECT_NEAR(combo->currentTimeToLive, 8 * 0.95f * 0.95f, 1e-4);  // 7.22 s
    seconds(7.1f);
    EXPECT_FLOAT_EQ(combo->InternalLevel(), 2.1f);
    EXPECT_GT(gauge, 0);
    EXPECT_LT(gauge, 0.05f);
    // Brings the total to 7.3 s, past 7.22. Level 1 has then used roughly 0.08 s of its 7.6, which
    // is why 7.5 s more leaves it standing and another 0.2 s ends it.
    seconds(0.2f);
    EXPECT_FLOAT_EQ(combo->InternalLevel(), 1);  // the fraction is lost
    EXPECT_EQ(text->text(), "+1");
    EXPECT_NEAR(combo->currentTimeToLive, 7.6f, 1e-4);
    seconds(7.5f);
    EXPECT_FLOAT_EQ(combo->InternalLevel(), 1);
    seconds(0.2f);
    EXPECT_FLOAT_EQ(combo->InternalLevel(), 0);
    EXPECT_FALSE(visuals->activeSelf());
}

TEST_F(ComboFixture, FullResetDropsToTheRestingValueAtOnce) {
    make(5);
    combo->onTimeExpire = ComboManager::onTimeExpireMode::FullReset;
    combo->increaseByLevelFraction(3.5f);
    // About 6.86 s for level 3, plus a margin. Dropping step by step would leave level 2 here.
    seconds(8 * std::pow(0.95f, 3.0f) + 0.1f);
    EXPECT_FLOAT_EQ(combo->InternalLevel(), 0);
    EXPECT_FALSE(visuals->activeSelf());
}

TEST_F(ComboFixture, TheCountdownFollowsGameTime) {
    make(5);
    combo->increaseByLevelFraction(1);
    e.clock().setTimeScale(0);
    seconds(60);
    EXPECT_FLOAT_EQ(combo->InternalLevel(), 1);
    e.clock().setTimeScale(0.5f);
    seconds(15);  // 7.5 game seconds of 7.6
    EXPECT_FLOAT_EQ(combo->InternalLevel(), 1);
    // Adds 0.2 game seconds at half speed, 7.7 in all, which is past 7.6.
    seconds(0.4f);
    EXPECT_FLOAT_EQ(combo->InternalLevel(), 0);
}

TEST_F(ComboFixture, RaisesStopAtTheCeiling) {
    make(4);
    combo->increaseByLevelFraction(3);
    combo->increaseByLevelFraction(3);
    EXPECT_FLOAT_EQ(combo->InternalLevel(), 4);
    EXPECT_FLOAT_EQ(combo->CurrentComboValue(), 4);
    EXPECT_EQ(text->text(), "+4");
}

TEST_F(ComboFixture, ACeilingOfZeroKeepsTheMeterOff) {
    make(0);
    combo->increaseByLevelFraction(2.5f);
    EXPECT_FLOAT_EQ(combo->InternalLevel(), 0);
    EXPECT_FLOAT_EQ(combo->CurrentComboValue(), 0);
    EXPECT_FALSE(visuals->activeSelf());
    EXPECT_EQ(combo->getScore(6), 6);
    // Writing a value divides by the smaller of step and ceiling, which is 0 here, so this path
    // needs its own check that the level stays 0.
    combo->CurrentComboValue(3);
    EXPECT_FLOAT_EQ(combo->InternalLevel(), 0);
}

struct MultiplierCase {
    float level;
    int raw;
    int score;
};

class ComboMultiplier : public ComboFixture,
                        public ::testing::WithParamInterface<MultiplierCase> {};

TEST_P(ComboMultiplier, TheWholeLevelMultipliesTheScore) {
    make(5, ComboManager::Modes::Multiplier);
    combo->InternalLevel(GetParam().level);
    EXPECT_EQ(combo->getScore(GetParam().raw), GetParam().score);
}

// The fraction is cut before multiplying: 2.5 counts as 2 and gives 14, while 0.9 counts as 0 and
// wipes out the score.
INSTANTIATE_TEST_SUITE_P(Cases, ComboMultiplier,
                         ::testing::Values(MultiplierCase{2.5f, 7, 14}, MultiplierCase{0.9f, 7, 0},
                                           MultiplierCase{5, 3, 15}));

TEST_F(ComboFixture, TheMultiplierModeShowsAnX) {
    make(5, ComboManager::Modes::Multiplier);
    combo->increaseByLevelFraction(2);
    EXPECT_EQ(text->text(), "\u00d72");
}

TEST_F(ComboFixture, WritingTheValueDividesByTheSmallerOfStepAndCeiling) {
    make(5);
    combo->perLevelFrontValue = 2;
    // The smaller of step 2 and ceiling 5 is 2, so 6 becomes level 3, and reading multiplies back
    // to 6.
    combo->CurrentComboValue(6);
    EXPECT_FLOAT_EQ(combo->InternalLevel(), 3);
    EXPECT_FLOAT_EQ(combo->CurrentComboValue(), 6);
}

TEST_F(ComboFixture, ALevelUpActivatesItsObjectOnlyWhenTheValueRises) {
    make(5);
    auto* flash = e.createObject("flash");
    flash->setActive(false);
    combo->ToActivateOnLevelUp = flash;
    combo->increaseByLevelFraction(0.5f);  // value still 0
    EXPECT_FALSE(flash->activeSelf());
    // Now 1.1 in total: the whole part goes from 0 to 1, and that rise activates the object.
    combo->increaseByLevelFraction(0.6f);
    EXPECT_TRUE(flash->activeSelf());
}
