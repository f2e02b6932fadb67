/*
 * Checks the geometry of where elements appear: the slots spread over a width, the slot each
 * element takes, the spawn point of a slot, the size of a ring and the spiral of the starting
 * board. The list from popPointSlots goes into slotFor, which draws at random when there is no
 * list. Randomness comes from a seeded source handed in by the test, so runs repeat.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "game/match/SpawnLayout.h"

namespace SL = Halvo::SpawnLayout;

struct SlotCase {
    int count;
    int wideness;
    // No list for the counts outside 1 to 5. Inner slots sit at half the width, rounded toward
    // zero: 5 / 2 = 2.
    std::optional<std::vector<int>> slots;
};

class SpawnSlots : public ::testing::TestWithParam<SlotCase> {};

TEST_P(SpawnSlots, SlotsSpreadOverTheWideness) {
    EXPECT_EQ(SL::popPointSlots(GetParam().count, GetParam().wideness), GetParam().slots);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpawnSlots,
                         ::testing::Values(SlotCase{1, 6, std::vector<int>{0}},
                                           SlotCase{2, 6, std::vector<int>{-6, 6}},
                                           SlotCase{3, 6, std::vector<int>{-6, 0, 6}},
                                           SlotCase{4, 5, std::vector<int>{-5, -2, 2, 5}},
                                           SlotCase{5, 5, std::vector<int>{-5, -2, 0, 2, 5}},
                                           SlotCase{0, 6, std::nullopt},
                                           SlotCase{6, 6, std::nullopt},
                                           SlotCase{-1, 6, std::nullopt}));

TEST(SpawnLayout, ElementsComeFromTheSlotsInTurn) {
    engine::RandomSource random(3);
    const auto slots = SL::popPointSlots(3, 6);
    std::vector<int> used;
    for (int id = 1; id <= 6; ++id)
        used.push_back(SL::slotFor(slots, id, 6, random));
    // The id modulo the count picks the slot: 1 % 3 = 1 is the middle one, 0, and 3 % 3 = 0 is -6.
    EXPECT_EQ(used, (std::vector<int>{0, 6, -6, 0, 6, -6}));
}

TEST(SpawnLayout, WithoutSlotsPositionsAreRandomInsideTheWideness) {
    engine::RandomSource random(5);
    int lowest = 100, highest = -100;
    // Twelve values are possible, so 2000 draws leave practically no chance of missing either end.
    for (int i = 0; i < 2000; ++i) {
        const int s = SL::slotFor(std::nullopt, i, 6, random);
        lowest = std::min(lowest, s);
        highest = std::max(highest, s);
    }
    EXPECT_EQ(lowest, -6);
    EXPECT_EQ(highest, 5);  // the maximum is excluded
}

TEST(SpawnLayout, SpawnPointsLieFiveUnitsAboveTheDockTurnedBySlotTenths) {
    const engine::Vec2 middle = SL::spawnPosition(0);
    EXPECT_NEAR(middle.x, 0, 1e-6);
    EXPECT_NEAR(middle.y, 5, 1e-6);
    const engine::Vec2 right = SL::spawnPosition(6);
    EXPECT_NEAR(right.length(), 5, 1e-5);
    // The slot's tenths are the tangent of the turn, not an angle: the direction (0.6, 1) scaled
    // to length 5.
    EXPECT_NEAR(right.x / right.y, 0.6, 1e-5);
    EXPECT_NEAR(SL::spawnPosition(-6).x, -right.x, 1e-6);
}

struct RingCase {
    float sizeFactor;
    int perRing;
};

class RingSize : public ::testing::TestWithParam<RingCase> {};

TEST_P(RingSize, BiggerElementsMeanFewerPerRing) {
    // The count levels off at 6: sizes 1.25 and 3.0 both give it.
    EXPECT_EQ(SL::elementsPerRing(GetParam().sizeFactor), GetParam().perRing);
}

INSTANTIATE_TEST_SUITE_P(Cases, RingSize,
                         ::testing::Values(RingCase{0.5f, 12}, RingCase{0.6f, 11},
                                           RingCase{0.7f, 10}, RingCase{0.8f, 9}, RingCase{1.0f, 8},
                                           RingCase{1.05f, 7}, RingCase{1.25f, 6},
                                           RingCase{3.0f, 6}));

TEST(SpawnLayout, TheStartingBoardIsAClockwiseSpiralFromStraightUp) {
    const engine::Vec3 centre{1, 2, 0};
    // 4 a ring: the first element sits a quarter turn clockwise from up (to the right).
    const engine::Vec3 first = SL::startingBoardPosition(0, 4, 1, centre);
    // Index 0 has already turned one step of 90 degrees, at radius 1.5: x = 1 + 1.5.
    EXPECT_NEAR(first.x, 2.5, 1e-5);
    EXPECT_NEAR(first.y, 2, 1e-5);
    const engine::Vec3 fourth = SL::startingBoardPosition(3, 4, 1, centre);  // full turn: up
    EXPECT_NEAR(fourth.x, 1, 1e-5);
    EXPECT_NEAR(fourth.y, 2 + 1.8, 1e-5);  // 1.5 + 0.1 × 1 × 3
}
