#pragma once

#include <gtest/gtest.h>

#include "game/match/Parameters.h"
#include "game/modes/GamemodeCatalogue.h"
#include "game/modes/GamemodeServices.h"
#include "game/modes/RecordingGamemodeServices.h"
#include "game/progression/RecordingSaveManager.h"
#include "game/progression/SaveManagerLink.h"

namespace modes_test {

/// Recording services and save manager installed for the test, the current mode cleared.
class ModesFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Halvo::GamemodeServices::install(&services);
        Halvo::SaveManagerLink::install(&saves);
        Halvo::Parameters::ResetToDefault();
        Halvo::Gamemode::currentMode = nullptr;
        Halvo::Gamemode::lastPlayed = Halvo::GameModesEnum::Null;
    }
    void TearDown() override {
        Halvo::GamemodeServices::install(nullptr);
        Halvo::SaveManagerLink::install(nullptr);
        Halvo::Gamemode::currentMode = nullptr;
        Halvo::Parameters::ResetToDefault();
    }

    Halvo::RecordingGamemodeServices services;
    Halvo::RecordingSaveManager saves;
};

/// The same, with the whole catalogue built.
class CatalogueFixture : public ModesFixture {
protected:
    void SetUp() override {
        ModesFixture::SetUp();
        catalogue.leaderboardIds = {{Halvo::GameModesEnum::BasicStage, "board-basic"},
                                    {Halvo::GameModesEnum::BasicSA, "board-basic-arcade"}};
        catalogue.InitGamemodes();
    }

    Halvo::Gamemode& mode(Halvo::GameModesEnum e, int difficulty = 0) {
        Halvo::Gamemode* m = Halvo::Gamemode::getByGameModeAndDifficulty(e, difficulty);
        EXPECT_NE(m, nullptr);
        return *m;
    }

    Halvo::GamemodeCatalogue catalogue;
};

}  // namespace modes_test
