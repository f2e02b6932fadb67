#pragma once

#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "game/match/Parameters.h"
#include "game/modes/GamemodeCatalogue.h"
#include "game/modes/GamemodeServices.h"
#include "game/modes/RecordingGamemodeServices.h"
#include "tests/support/ForgottenRun.h"
#include "tests/support/SaveProbe.h"

namespace modes_test {

/// Recording services and save manager installed for the test, the current mode cleared.
class ModesFixture : public ::testing::Test {
protected:
    ForgottenRun forgotten;  // class-wide state: forgotten before the test and after it
    void SetUp() override {
        engine.setService<Halvo::GamemodeServices>(&services);
        Halvo::Gamemode::lastPlayed = Halvo::GameModesEnum::Null;
    }

    engine::Engine engine;  // where the modes find their services
    Halvo::RecordingGamemodeServices services;
    SaveProbe saves;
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
