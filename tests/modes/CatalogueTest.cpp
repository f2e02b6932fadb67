#include <gtest/gtest.h>

#include "ModesFixture.h"
#include "engine/platform/Localization.h"
#include "game/persistence/GameConfig.h"
#include "tests/support/TestLanguages.h"

using namespace Halvo;
using modes_test::CatalogueFixture;
using modes_test::ModesFixture;

namespace {

using E = GameModesEnum;

// One expected registry entry. Two flags also decide derived checks: staged says whether a
// consecutive-loss action must exist, and hidden says whether the leaderboard must be absent.
struct ModeRow {
    E mode;
    int difficulty;
    const char* name;
    bool staged;
    int cost;
    bool hidden;
    bool enabled;
};

// The shipped English table: the texts the modes show to an English player.
const engine::Localization& tables() {
    static const engine::Localization loc = TestLanguages::load();
    return loc;
}

std::string english(const std::string& key) {
    engine::Localization loc = tables();
    loc.setLanguage("en");
    return loc.text(key);
}

// Expected unlock of one locked mode. The level is compared twice, with the reward's revealAtLevel
// and with the mode's own levelLock, so the two can't drift apart.
struct UnlockRow {
    E mode;
    int difficulty;
    int rewardId;
    int level;
    int price;
};

}  // namespace

TEST_F(CatalogueFixture, TenModesInCreationOrder) {
    const ModeRow expected[] = {
        {E::Tutorial, 0, "Tutorial", false, 0, true, false},
        {E::Benchmark, 0, "Benchmark", false, 0, true, false},
        {E::BasicStage, 0, "Basic", true, 0, false, true},
        {E::BasicSA, 0, "Basic Arcade", false, 0, false, false},
        {E::Classic8Stage, 0, "Classic", true, 0, false, false},
        {E::Classic8SA, 0, "Classic Arcade", false, 1, false, false},
        {E::HoldStage, 0, "Hold", true, 0, false, false},
        {E::HoldSA, 1, "Hold Arcade", false, 1, false, false},
        {E::StormStage, 0, "Storm", true, 0, false, false},
        {E::StormSA, 0, "Storm Arcade", false, 1, false, false},
    };
    const auto& all = Gamemode::thisSet();
    ASSERT_EQ(all.size(), std::size(expected));
    for (std::size_t i = 0; i < all.size(); ++i) {
        const ModeRow& row = expected[i];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(all[i]->gameMode, row.mode);
        EXPECT_EQ(all[i]->difficulty, row.difficulty);
        // The name is looked up by its term key; in English it is the catalogue's name.
        EXPECT_EQ(all[i]->modeName, "[" + all[i]->nameTerm + "]");
        EXPECT_EQ(english(all[i]->nameTerm), row.name);
        EXPECT_EQ(all[i]->hasStages, row.staged);
        EXPECT_EQ(all[i]->costToPlay, row.cost);
        EXPECT_EQ(all[i]->hideToPlayer, row.hidden);
        EXPECT_EQ(all[i]->isEnabled, row.enabled);
        EXPECT_EQ(all[i]->gameplaySceneName, "gameplay");
        EXPECT_EQ(all[i]->nameOfSpriteResourceInUi, GameModesEnumName(row.mode));
        EXPECT_EQ(static_cast<bool>(all[i]->actionOnConsecutiveLoss), row.staged);
        EXPECT_EQ(all[i]->hybridLeaderboard.has_value(), !row.hidden);
    }
    EXPECT_EQ(Gamemode::CountWithoutHidden(), 8);
    EXPECT_TRUE(mode(E::Benchmark).ignoreRewards);
}

TEST_F(CatalogueFixture, LockedModesRegisterTheirUnlockRewards) {
    const UnlockRow expected[] = {
        {E::BasicSA, 0, 10003, 3, 0},     {E::Classic8Stage, 0, 10011, 10, 20},
        {E::Classic8SA, 0, 10002, 10, 0}, {E::HoldStage, 0, 10012, 20, 40},
        {E::HoldSA, 1, 11008, 20, 0},     {E::StormStage, 0, 10013, 35, 60},
        {E::StormSA, 0, 10005, 30, 0},
    };
    ASSERT_EQ(services.unlockRewards.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const UnlockRow& row = expected[i];
        const ModeUnlockReward& r = services.unlockRewards[i];
        Gamemode& m = mode(row.mode, row.difficulty);
        SCOPED_TRACE(m.modeName);
        EXPECT_EQ(r.id, row.rewardId);
        EXPECT_EQ(r.revealAtLevel, row.level);
        EXPECT_EQ(m.levelLock, row.level);
        EXPECT_EQ(r.IapMoneyCost, row.price);
        EXPECT_EQ(r.rank, 1);
        EXPECT_TRUE(r.isAlwaysActive);
        EXPECT_EQ(r.textHidden, "[rewards/reward_Gamemode_hidden]");
        EXPECT_EQ(english("rewards/reward_Gamemode_hidden"), "Secret Gamemode");
        EXPECT_EQ(r.textRevealed, "[rewards/reward_Gamemode_title]");
        EXPECT_EQ(engine::Localization::formatPositional(english("rewards/reward_Gamemode_title"),
                                                         {english(m.nameTerm)}),
                  english("Common/Game mode") + ": " + english(m.nameTerm));
        EXPECT_EQ(r.textHelp, m.details);
        EXPECT_EQ(r.nameOfSpriteResourceInUi, "reward_newmode");

        EXPECT_FALSE(m.isEnabled);
        r.activeAction();
        EXPECT_TRUE(m.isEnabled);
    }
    EXPECT_EQ(mode(E::BasicStage).levelLock, 0);
}

TEST_F(CatalogueFixture, DifficultyIsPartOfTheModesIdentity) {
    EXPECT_EQ(Gamemode::getByGameModeAndDifficulty(E::HoldSA), nullptr);
    EXPECT_EQ(Gamemode::getByGameModeAndDifficulty(E::HoldSA, 1)->nameTerm, "gamemode_name/HoldSA");
    EXPECT_EQ(Gamemode::getByGameModeAndDifficulty(E::Survive), nullptr);
    const auto found = Gamemode::GamemodesFromGameModesEnum({E::StormSA, E::HoldSA, E::Test});
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->gameMode, E::HoldSA);  // registry order, not the list's
    EXPECT_EQ(found[1]->gameMode, E::StormSA);
}

TEST_F(CatalogueFixture, DescriptionsComeFromTermsAndClassicArcadeSharesClassics) {
    EXPECT_EQ(mode(E::BasicStage).details, "[gamemode/BasicStage]");
    EXPECT_EQ(mode(E::Classic8SA).details, "[gamemode/Classic8Stage]");
    EXPECT_EQ(mode(E::HoldSA, 1).details, "[gamemode/HoldSA]");
    EXPECT_EQ(mode(E::Tutorial).details, "[gamemode/Tutorial]");
    EXPECT_EQ(english("gamemode/Tutorial"), "Match 3 different colors at 8. Speed: 20 bpm.");
}

TEST_F(CatalogueFixture, LeaderboardSettingsAreKeptPerMode) {
    // Dereferencing is valid only for modes that are not hidden; Tutorial and Benchmark hold an
    // empty optional here.
    const HybridLeaderboard& basic = *mode(E::BasicStage).hybridLeaderboard;
    EXPECT_EQ(basic.leaderboardId, "board-basic");
    EXPECT_EQ(basic.mode, HybridLeaderboard::Mode::hybrid);
    EXPECT_EQ(basic.randomKey, 10);
    EXPECT_EQ(basic.fillerLowerScore, 100);
    EXPECT_EQ(basic.fillerHigherScore, 17800);
    EXPECT_FLOAT_EQ(basic.fillerVariation, 0.03f);
    EXPECT_EQ(basic.fillerSnap, 100);
    EXPECT_FLOAT_EQ(basic.fillerSnapProbability, 0.45f);
    // 18000 over ten leagues, rounded to hundreds: 1800 wide, the last one open-ended.
    ASSERT_EQ(basic.leaguesList.size(), 10u);
    EXPECT_EQ(basic.leaguesList.front().name, "Bronze League");
    EXPECT_EQ(basic.leaguesList.front().endScore, 1800);
    EXPECT_EQ(basic.leaguesList.back().name, "Platine League");
    // Leagues start one point after the previous one ends: nine leagues of 1800 end at 16200, so
    // the tenth starts at 16201.
    EXPECT_EQ(basic.leaguesList.back().startScore, 16201);
    EXPECT_EQ(basic.leaguesList.back().maxLines, 100);

    const HybridLeaderboard& storm = *mode(E::StormSA).hybridLeaderboard;
    EXPECT_EQ(storm.leaderboardId, "");  // no identifier configured: never posts
    EXPECT_EQ(storm.fillerHigherScore, 640);
    // 700 over ten leagues without rounding: 70 wide.
    EXPECT_EQ(storm.leaguesList[1].startScore, 71);
    // The first league ends at 70, so the second covers 71 up to 2 × 70 = 140.
    EXPECT_EQ(storm.leaguesList[1].endScore, 140);
}

namespace {

// Expected contents of Parameters after an arcade mode's settings have run. A column may hold a
// default that the mode leaves alone, so changing a default can break a row without any change to
// the mode.
struct ArcadeParams {
    E mode;
    int difficulty;
    int lives;
    int bpm;
    int colors;
    int minValue;
    int maxValue;
    int matchAt;
    bool shown;
    bool hold;
    float size;
    float variation;
    int layers;
    float zone;
};

// Has no tempo or base size column, unlike the arcade rows: the base size of a staged mode comes
// from the curve, which has its own check further down.
struct StagedParams {
    E mode;
    int lives;
    int colors;
    int minValue;
    int maxValue;
    int matchAt;
    bool shown;
    bool hold;
    float variation;
    int layers;
    float zone;
};

}  // namespace

TEST_F(CatalogueFixture, ArcadeModesWriteTheirOwnParameters) {
    const ArcadeParams expected[] = {
        {E::BasicSA, 0, 2, 30, 5, 1, 1, 5, false, false, 0.9f, 0, 1, 0.85f},
        // The maximum keeps its default.
        {E::Classic8SA, 0, 3, 40, 6, 3, 4, 8, true, false, 1, 0.2f, 1, 0.85f},
        {E::HoldSA, 1, 4, 25, 5, 2, 4, 8, true, true, 1, 0.2f, 1, 0.85f},  // tempo: default
        {E::StormSA, 0, 3, 85, 5, 1, 1, 5, false, false, 0.5f, 0, 2, 0.75f},
    };
    for (const ArcadeParams& row : expected) {
        // Needed on each pass because a mode doesn't write every field. Without it Classic8SA
        // would keep the maximum of 1 left by BasicSA instead of the default 4, and HoldSA would
        // keep the tempo of 40 left by Classic8SA instead of 25.
        Parameters::ResetToDefault();
        Gamemode& m = mode(row.mode, row.difficulty);
        SCOPED_TRACE(m.modeName);
        m.actionSettings(1);
        const Parameters& p = Parameters::I();
        // Arcade modes have no score goal; a match is not won by reaching a number.
        EXPECT_FALSE(p.common.isGoalScore);
        EXPECT_EQ(p.common.livesAtStart.value(), row.lives);
        EXPECT_EQ(p.initialSpeedAsBpm, row.bpm);
        EXPECT_EQ(p.numberOfColors, row.colors);
        EXPECT_EQ(p.bubbleInnerMinValue, row.minValue);
        EXPECT_EQ(p.bubbleInnerMaxValue, row.maxValue);
        EXPECT_EQ(p.bubblesMatchAtValue, row.matchAt);
        EXPECT_EQ(p.IsBubbleValueDisplayed, row.shown);
        EXPECT_EQ(p.holdMode, row.hold);
        EXPECT_FLOAT_EQ(p.bubbleBaseSizeFactor, row.size);
        EXPECT_FLOAT_EQ(p.BubbleSizeVariationFactor, row.variation);
        EXPECT_EQ(p.initialBubblesLayers, row.layers);
        EXPECT_FLOAT_EQ(p.playZoneAreaSize, row.zone);
        EXPECT_EQ(p.bubbleWithValueZeroProbabilty, 0.0f);
    }
}

TEST_F(CatalogueFixture, StagedModesWriteTheirOwnParametersBesideTheCurve) {
    const StagedParams expected[] = {
        {E::BasicStage, 2, 4, 1, 1, 4, false, false, 0.2f, 1, 0.85f},
        {E::Classic8Stage, 2, 5, 2, 3, 8, true, false, 0.2f, 1, 0.85f},
        {E::HoldStage, 4, 4, 1, 1, 4, false, true, 0.2f, 1, 0.85f},
        {E::StormStage, 3, 5, 1, 1, 5, false, false, 0, 2, 0.75f},
    };
    for (const StagedParams& row : expected) {
        // Same reason as in the arcade test: values from the previous row must not stand in for
        // ones this mode fails to write.
        Parameters::ResetToDefault();
        Gamemode& m = mode(row.mode);
        SCOPED_TRACE(m.modeName);
        m.actionSettings(1);
        const Parameters& p = Parameters::I();
        EXPECT_EQ(p.common.livesAtStart.value(), row.lives);
        EXPECT_EQ(p.numberOfColors, row.colors);
        EXPECT_EQ(p.bubbleInnerMinValue, row.minValue);
        EXPECT_EQ(p.bubbleInnerMaxValue, row.maxValue);
        EXPECT_EQ(p.bubblesMatchAtValue, row.matchAt);
        EXPECT_EQ(p.IsBubbleValueDisplayed, row.shown);
        EXPECT_EQ(p.holdMode, row.hold);
        EXPECT_FLOAT_EQ(p.BubbleSizeVariationFactor, row.variation);
        EXPECT_EQ(p.initialBubblesLayers, row.layers);
        EXPECT_FLOAT_EQ(p.playZoneAreaSize, row.zone);
        EXPECT_EQ(p.bubbleWithValueZeroProbabilty, 0.0f);
    }
}

// Runs both modes without a reset in between, so the tutorial's values are still in Parameters
// when the benchmark starts.
TEST_F(CatalogueFixture, HiddenModesWriteTheirOwnParameters) {
    mode(E::Tutorial).actionSettings(1);
    EXPECT_EQ(Parameters::Common().goalScore.value(), 25);
    EXPECT_EQ(Parameters::Common().livesAtStart.value(), 9);
    EXPECT_EQ(Parameters::I().initialSpeedAsBpm, 17);
    EXPECT_TRUE(Parameters::I().ResetFailingBubblesOnLifeLost);

    // A leftover planted on purpose: it can only be 0 afterwards if the benchmark clears it.
    Parameters::I().PreviewBubblesQuantity = 3;
    mode(E::Benchmark).actionSettings(1);
    const Parameters& p = Parameters::I();
    EXPECT_EQ(p.PreviewBubblesQuantity, 0);  // the benchmark starts from the defaults itself
    EXPECT_TRUE(p.common.isFailTimer);
    EXPECT_EQ(p.common.initialTimerValue.value(), 30);
    // The benchmark ends by its 30 unit timer alone; running out of lives must not cut the
    // measurement short.
    EXPECT_FALSE(p.common.isFailNoLives);
    EXPECT_EQ(p.initialSpeedAsBpm, 180);
    EXPECT_EQ(p.baseTimeToAddOnBubbleMatch, 0);
}

TEST_F(CatalogueFixture, StagedModesWriteTheirFieldsBesideTheCurve) {
    mode(E::StormStage).actionSettings(1);
    const Parameters& p = Parameters::I();
    EXPECT_EQ(p.common.livesAtStart.value(), 3);
    EXPECT_EQ(p.initialBubblesLayers, 2);
    EXPECT_FLOAT_EQ(p.playZoneAreaSize, 0.75f);
    EXPECT_EQ(p.BubbleSizeVariationFactor, 0.0f);
    EXPECT_NEAR(p.bubbleBaseSizeFactor, 0.601f, 1e-4f);  // from the curve, applied last

    // Clears what StormStage wrote, so that the 4 lives and the hold flag below can only come from
    // HoldStage.
    Parameters::ResetToDefault();
    mode(E::HoldStage).actionSettings(1);
    EXPECT_TRUE(Parameters::I().holdMode);
    EXPECT_EQ(Parameters::I().common.livesAtStart.value(), 4);
}

// Covers all values from 0 to 13, including ones that the catalogue doesn't register, such as
// Survive and Test.
TEST(GameModesEnumTest, NamesReadBackToTheirValues) {
    for (int v = 0; v <= 13; ++v) {
        const auto mode = static_cast<GameModesEnum>(v);
        // The reader returns an optional, so an unknown name compares unequal to the value and
        // fails here instead of passing as some default mode.
        EXPECT_EQ(GameModesEnumFromName(GameModesEnumName(mode)), mode) << v;
    }
    EXPECT_EQ(GameModesEnumFromName("stormsa"), std::nullopt);  // names are exact
    EXPECT_EQ(GameModesEnumFromName("14"), std::nullopt);
    EXPECT_EQ(GameModesEnumFromName(""), std::nullopt);
}

// Uses the plain ModesFixture, as the catalogue must be initialised by the test after the
// configuration is in place.
TEST_F(ModesFixture, LeaderboardIdsComeFromTheConfigurationUnlessGiven) {
    GameConfig config;
    config.leaderboardIds = {{"StormSA", "cfg-storm"}, {"BasicStage", "cfg-basic"}};
    // The engine is given the address of a local object, which is why the service is taken out
    // again before the test ends.
    engine.setService<GameConfig>(&config);
    GamemodeCatalogue catalogue;
    // BasicStage has an identifier in both places, so it shows which wins: the one set on the
    // catalogue beats the configured one.
    catalogue.leaderboardIds = {{GameModesEnum::BasicStage, "given-basic"}};
    catalogue.InitGamemodes();
    // Removed before the identifiers are read, which shows that the modes keep them and don't go
    // back to the configuration.
    engine.setService<GameConfig>(nullptr);
    auto id = [](GameModesEnum e, int difficulty = 0) {
        return Gamemode::getByGameModeAndDifficulty(e, difficulty)
            ->hybridLeaderboard->leaderboardId;
    };
    EXPECT_EQ(id(GameModesEnum::StormSA), "cfg-storm");
    EXPECT_EQ(id(GameModesEnum::BasicStage), "given-basic");
    // Neither source names HoldSA, so its identifier stays empty.
    EXPECT_EQ(id(GameModesEnum::HoldSA, 1), "");
}

TEST_F(CatalogueFixture, ALanguageChangeRelabelsEveryModeAndItsUnlock) {
    const int best = mode(E::BasicSA).currentUserHiScore = 321;
    services.bracketTerms = false;  // the texts of "another language": the keys themselves
    Gamemode::RelabelAll();
    for (Gamemode* m : Gamemode::thisSet()) {
        SCOPED_TRACE(m->nameTerm);
        EXPECT_EQ(m->modeName, m->nameTerm);
        EXPECT_EQ(m->details, m->detailsTerm);
    }
    const ModeUnlockReward texts = mode(E::BasicSA).UnlockTexts();
    EXPECT_EQ(texts.textHidden, "rewards/reward_Gamemode_hidden");
    EXPECT_EQ(texts.textHelp, "gamemode/BasicSA");
    EXPECT_EQ(mode(E::BasicSA).currentUserHiScore, best) << "progress is untouched";
    services.bracketTerms = true;
    Gamemode::RelabelAll();
    EXPECT_EQ(mode(E::BasicSA).modeName, "[gamemode_name/BasicSA]");
}
