#include "game/progression/XpManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/SaveProbe.h"

using namespace Halvo;

namespace {

class XpManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        XpManager::lastXpGain = {};
        xp.OnLevelChanged.add([this](int level) {
            levelEvents.push_back(level);
            levelSeenByListener.push_back(xp.Level());
        });
    }

    SaveProbe saves;
    XpManager xp;
    std::vector<int> levelEvents;
    std::vector<int> levelSeenByListener;
};

struct GainCase {
    const char* name;
    float startXp;
    float seconds;
    int ownBonusPercent;
    float endXp;
    int baseXp;
    int bonusPermanent;
    int bonusOwn;
    int levelEvents;
};

}  // namespace

TEST_F(XpManagerTest, NewPlayerIsAtLevelOneWithNoProgress) {
    EXPECT_EQ(xp.Level(), 1);
    EXPECT_FLOAT_EQ(xp.CompletionFactorToNextLevel(), 0);
    EXPECT_EQ(xp.levelDisplayed, 1);
    EXPECT_EQ(XpManager::Instance(), &xp);
}

TEST_F(XpManagerTest, MatchEndGainsFollowTimeBonusAndCap) {
    const GainCase cases[] = {
        // 60 s + 100 points × 0.1 + 2 chains × 3 = 76 s at level 3 (the worked example).
        {"worked example", 3.5f, 76, 0, 4.43333f, 120, 120, 0, 1},
        {"twenty seconds give nothing", 1.0f, 20, 0, 1.0f, 0, 0, 0, 0},
        {"negative time gives nothing", 2.25f, -50, 0, 2.25f, 0, 0, 0, 0},
        // g = 100 / 60 at level 1: doubled and more than one level, cut to exactly 1.0.
        {"capped at one level", 1.0f, 120, 0, 2.0f, 265, 265, 0, 1},
        // g = 0.25 at level 1 with 30 % of the match's own: 1 + 0.3 + 1.0 = 0.575 gained.
        {"own bonus adds to the permanent one", 1.2f, 35, 30, 1.775f, 25, 25, 5, 0},
    };
    for (const GainCase& c : cases) {
        SCOPED_TRACE(c.name);
        xp.xp = c.startXp;
        levelEvents.clear();
        xp.AddFromTimePlayed(c.seconds, c.ownBonusPercent);
        EXPECT_NEAR(xp.Xp(), c.endXp, 1e-4f);
        EXPECT_EQ(XpManager::lastXpGain.baseXp, c.baseXp);
        EXPECT_EQ(XpManager::lastXpGain.bonusXpPermanent, c.bonusPermanent);
        EXPECT_EQ(XpManager::lastXpGain.bonusXpNonPermanent, c.bonusOwn);
        EXPECT_EQ(XpManager::lastXpGain.bonusXpTotal, c.bonusPermanent + c.bonusOwn);
        EXPECT_EQ(XpManager::lastXpGain.bonusPercentTotal, 100 + c.ownBonusPercent);
        EXPECT_FLOAT_EQ(XpManager::lastXpGain.multiplierTotal, 1.0f + c.ownBonusPercent * 0.01f);
        EXPECT_EQ(static_cast<int>(levelEvents.size()), c.levelEvents);
    }
}

TEST_F(XpManagerTest, CappedGainStillShowsItsFullDisplayedValue) {
    // 2.7 levels of counted time at level 1: 60 s × 2.7 = 162 s beyond the first 20.
    xp.AddFromTimePlayed(20 + 162, 0);
    EXPECT_FLOAT_EQ(xp.Xp(), 2.0f);
    // Valued at the next level's size (160) since xp is whole: ceil(160 × 2.7) = 432 → 430.
    EXPECT_EQ(XpManager::lastXpGain.baseXp, 430);
}

TEST_F(XpManagerTest, LevelEventFiresOnceWithThePreviousLevel) {
    xp.xp = 2.95f;
    xp.AddXp(0.1f);
    EXPECT_EQ(levelEvents, std::vector<int>{2});
    EXPECT_EQ(levelSeenByListener, std::vector<int>{2});
    EXPECT_EQ(xp.Level(), 3);
    xp.Xp(7.5f);  // several levels at once: still one event
    EXPECT_EQ(levelEvents, (std::vector<int>{2, 3}));
    xp.Xp(1.0f);  // lowering is silent
    EXPECT_EQ(levelEvents.size(), 2u);
    EXPECT_EQ(saves.requests(), 3u);
}

TEST_F(XpManagerTest, WholeXpValuesTheGainAtTheNextLevelsSize) {
    xp.xp = 4.0f;
    EXPECT_EQ(xp.GetFrontXpValueFromXpFraction(0.25f), 145);  // 580 × 0.25, not 400 × 0.25
    xp.xp = 4.5f;
    // Half a level fits in level 4 (200 of 400), the rest is valued at level 5 (145 of 580).
    EXPECT_EQ(xp.GetFrontXpValueFromXpFraction(0.75f), 345);
    EXPECT_EQ(xp.GetFrontXpValueFromXpFraction(0.52f), 210);  // 200 + ceil(11.6): rounded down
}

TEST_F(XpManagerTest, LevelSizesOfTheDisplayedScale) {
    const int sizes[] = {100, 160, 260, 400, 580};
    for (int level = 1; level <= 5; ++level)
        EXPECT_EQ(xp.TotalXpForLevel(level), sizes[level - 1]) << level;
}

TEST_F(XpManagerTest, PermanentBonusIsBoundedByItsMaximum) {
    xp.PermanentMultiplierAsPercent(250);
    EXPECT_EQ(xp.PermanentMultiplierAsPercent(), 100);
    EXPECT_TRUE(xp.HasPermanentXpBoost());
    xp.PermanentMultiplierAsPercent(99);
    EXPECT_FALSE(xp.HasPermanentXpBoost());
    xp.HasPermanentXpBoost(false);
    EXPECT_EQ(xp.PermanentMultiplierAsPercent(), 0);
    xp.HasPermanentXpBoost(true);
    EXPECT_EQ(xp.PermanentMultiplierAsPercent(), 100);
    EXPECT_EQ(saves.requests(), 4u);
}
