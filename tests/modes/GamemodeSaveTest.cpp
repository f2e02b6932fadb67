/*
 * Covers the saved record of all modes: building it from the registry, applying it back and
 * reading it from JSON. Items are matched by mode and difficulty together, and an item without a
 * registered match is ignored. Building a record before the first load is refused with an
 * exception.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "ModesFixture.h"

using namespace Halvo;
using modes_test::CatalogueFixture;

namespace {

class GamemodeSaveTest : public CatalogueFixture {};

}  // namespace

TEST_F(GamemodeSaveTest, SavingBeforeTheFirstLoadFails) {
    // Set by hand to imitate a start at which nothing has been read yet.
    saves.loaded = false;
    try {
        Gamemode::getSave();
        // Reached only if getSave returns normally, so a missing exception can't pass unnoticed.
        FAIL() << "expected an error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Trying to save a persistent object not loaded");
    }
}

TEST_F(GamemodeSaveTest, RecordListsEveryModeInRegistryOrder) {
    saves.loaded = true;
    mode(GameModesEnum::HoldSA, 1).SetHiscoreAndPlaycount(77);
    const Gamemode::Save save = Gamemode::getSave();
    ASSERT_EQ(save.objectList.size(), Gamemode::thisSet().size());
    // Index 7 is the place of HoldSA in the catalogue's creation order, counted from 0; it moves
    // if a mode is added before it.
    const auto& held = save.objectList[7];
    EXPECT_EQ(held.gameMode, static_cast<int>(GameModesEnum::HoldSA));
    EXPECT_EQ(held.difficulty, 1);
    EXPECT_EQ(held.currentUserHiScore, 77);
    EXPECT_EQ(held.playCount, 1);
    const nlohmann::json j = save;
    EXPECT_EQ(j["objectList"][7]["currentUserHiScore"], 77);
    EXPECT_EQ(j["objectList"][7]["difficulty"], 1);
}

TEST_F(GamemodeSaveTest, LoadMatchesByModeAndDifficultyAndSkipsUnknownItems) {
    Gamemode::Save save;
    // The members are, in order, mode, difficulty, best score, play count and consecutive losses.
    save.objectList = {
        {static_cast<int>(GameModesEnum::BasicStage), 0, 157, 4, 2},
        {static_cast<int>(GameModesEnum::HoldSA), 0, 999, 9, 0},  // registered with difficulty 1
        {static_cast<int>(GameModesEnum::Survive), 0, 5, 5, 5},   // not in the catalogue
    };
    Gamemode::Load(save);
    const Gamemode& basic = mode(GameModesEnum::BasicStage);
    EXPECT_EQ(basic.currentUserHiScore.value(), 157);
    EXPECT_EQ(basic.playCount, 4);
    EXPECT_EQ(basic.consecutiveLoss, 2);
    EXPECT_TRUE(basic.isEnabled);  // not part of the record
    // The 999 was stored under difficulty 0, so the mode with difficulty 1 stays untouched.
    EXPECT_EQ(mode(GameModesEnum::HoldSA, 1).currentUserHiScore.value(), 0);
}

TEST_F(GamemodeSaveTest, LoadOfAnotherUserClearsModesTheRecordDoesNotList) {
    mode(GameModesEnum::StormSA).SetHiscoreAndPlaycount(640);
    Gamemode::Save save;
    save.objectList = {{static_cast<int>(GameModesEnum::BasicStage), 0, 300, 3, 0}};

    // With true, modes that the record doesn't list keep their values, so StormSA still has its
    // 640.
    Gamemode::Load(save, true);
    EXPECT_EQ(mode(GameModesEnum::StormSA).currentUserHiScore.value(), 640);

    // With false, unlisted modes go back to zero, so one user's scores don't carry over to the
    // next.
    Gamemode::Load(save, false);
    EXPECT_EQ(mode(GameModesEnum::StormSA).currentUserHiScore.value(), 0);
    EXPECT_EQ(mode(GameModesEnum::StormSA).playCount, 0);
    EXPECT_EQ(mode(GameModesEnum::BasicStage).currentUserHiScore.value(), 300);
}

TEST_F(GamemodeSaveTest, RecordReadsBackFromJsonWithMissingMembersAsZero) {
    const auto j = nlohmann::json::parse(
        R"({"objectList":[{"gameMode":10,"difficulty":0,"currentUserHiScore":201}]})");
    // The item has no playCount, which reads as 0 instead of failing the whole record.
    const Gamemode::Save save = j.get<Gamemode::Save>();
    ASSERT_EQ(save.objectList.size(), 1u);
    EXPECT_EQ(save.objectList[0].currentUserHiScore, 201);
    EXPECT_EQ(save.objectList[0].playCount, 0);
}
