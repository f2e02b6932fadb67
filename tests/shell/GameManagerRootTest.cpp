/*
 * Builds the game's root object in a bare engine and checks what it sets up: the catalogue of
 * modes, the statistics and the experience service. The root pointer and the set of modes are
 * class-wide, so the later tests check that a second root or a new engine leaves them with one
 * root's worth of content.
 */
#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "game/modes/Gamemode.h"
#include "game/progression/XpManager.h"
#include "game/shell/GameManager.h"

using namespace Halvo;

namespace {

GameManager* makeRoot(engine::Engine& engine) {
    return engine.createObject("GameManager")->addComponent<GameManager>();
}

}  // namespace

TEST(GameManagerRoot, BuildsTheModeCatalogueAfterTheStatistics) {
    engine::Engine engine;
    GameManager* root = makeRoot(engine);
    EXPECT_EQ(Gamemode::thisSet().size(), root->modes().size());
    EXPECT_EQ(Gamemode::thisSet().size(), 10u);
    EXPECT_NE(root->Stat_Score, nullptr);
}

TEST(GameManagerRoot, MatchEndExperienceReachesTheExperienceManager) {
    engine::Engine engine;
    GameManager* root = makeRoot(engine);
    // The cast proves that the service registered under the interface is the real manager, so the
    // award below takes the game's own path.
    ASSERT_NE(dynamic_cast<XpManager*>(engine.service<IExperience>()), nullptr);
    ASSERT_TRUE(root->currentLevel);
    EXPECT_EQ(root->currentLevel(), 1);
    // 50 counted seconds at level 1, doubled by the permanent bonus: more than a level, cut to 1.
    engine.service<IExperience>()->AddFromTimePlayed(70, 0);
    EXPECT_FLOAT_EQ(root->experience().Xp(), 2.0f);
    EXPECT_EQ(root->currentLevel(), 2);
}

TEST(GameManagerRoot, ASecondRootLeavesTheFirstOnesModesAlone) {
    engine::Engine engine;
    makeRoot(engine);
    makeRoot(engine);  // removes itself before building anything
    // The set is shared by all roots, so a second catalogue would show here as more than 10.
    EXPECT_EQ(Gamemode::thisSet().size(), 10u);
}

// The inner scope ends the first engine, and its root must clear the class-wide pointer on the way
// out. Otherwise the second root would meet a stale instance and could take itself for a
// duplicate.
TEST(GameManagerRoot, ARootOfAnEngineThatIsGoneIsForgotten) {
    {
        engine::Engine first;
        makeRoot(first);
        ASSERT_NE(GameManager::instance, nullptr);
    }
    EXPECT_EQ(GameManager::instance, nullptr);
    engine::Engine second;
    GameManager* root = makeRoot(second);
    EXPECT_EQ(GameManager::instance, root);
    EXPECT_EQ(Gamemode::thisSet().size(), 10u);
}
