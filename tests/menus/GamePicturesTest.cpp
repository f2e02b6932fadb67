#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/runner/RunnerServices.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Engine.h"
#include "game/modes/Gamemode.h"
#include "game/progression/Achievement.h"
#include "game/scenes/GamePictures.h"
#include "game/services/DrawnPictures.h"
#include "tests/support/TestGame.h"

namespace {

int opaquePixels(const engine::Image& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.at(x, y).a > 0.9f ? 1 : 0;
    return n;
}

bool samePixels(const engine::Image& a, const engine::Image& b) {
    return a.width() == b.width() && a.pixels() == b.pixels();
}

// An engine with what the root needs to be made.
struct Booted {
    engine::Engine e;
    engine::PhysicsWorld physics{e};
    halvo::app::RunnerServices services;
    halvo::app::ScopedGamemodeServices installed{e, services};
};

}  // namespace

// Every mode and every achievement has a picture of its own, known by name headless and
// painted where something draws.
TEST(GamePictures, EveryModeAndAchievementGetsAPictureOfItsOwn) {
    Booted b;
    engine::Engine& e = b.e;
    TestGame game(e);
    auto* drawn = e.service<Halvo::DrawnPictures>();
    ASSERT_NE(drawn, nullptr) << "the root registers the game's pictures headless too";
    const std::vector<engine::Sprite> painted = Halvo::GamePictures::paintAll(48);
    EXPECT_EQ(painted.size(),
              Halvo::Gamemode::thisSet().size() + Halvo::Achievement::thisSet().size());
    for (std::size_t i = 0; i < painted.size(); ++i) {
        const engine::Sprite& s = painted[i];
        SCOPED_TRACE(s.name);
        EXPECT_TRUE(drawn->has(s.name));
        EXPECT_EQ(s.image.width(), 48);
        // A full tile or medal, not a speck: more than half the square is solid.
        EXPECT_GT(opaquePixels(s.image), 48 * 48 / 2);
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(samePixels(s.image, painted[j].image)) << "same as " << painted[j].name;
    }
    EXPECT_TRUE(drawn->has("Sprites/Gamemodes/HoldStage"));
    EXPECT_TRUE(drawn->has("Sprites/Achievements/achievement_4_5"));
    EXPECT_FALSE(drawn->has("Sprites/Achievements/achievement_4_6"));
}

// The window's sprites receive the pictures when the root is made.
TEST(GamePictures, AFrontEndThatDrawsGetsThePixels) {
    Booted b;
    engine::Engine& e = b.e;
    engine::SpriteLibrary sprites;
    e.setService<engine::SpriteLibrary>(&sprites);
    {
        TestGame game(e);
        for (const Halvo::Gamemode* m : Halvo::Gamemode::thisSet())
            EXPECT_TRUE(sprites.contains("Sprites/Gamemodes/" + m->nameOfSpriteResourceInUi))
                << m->nameOfSpriteResourceInUi;
        const engine::Sprite* medal = sprites.find("Sprites/Achievements/achievement_1_1");
        ASSERT_NE(medal, nullptr);
        EXPECT_EQ(medal->image.width(), Halvo::GamePictures::kPixels);
    }
    e.setService<engine::SpriteLibrary>(nullptr);
}
