/*
 * Pins down the arithmetic of a removal in two parts. scoreRemovedGroup takes ordered members with
 * a match value of 8 and must return points for each member and a raw total. ChainCounter takes
 * landing phase numbers and must return how many links precede the removal; it keeps its level and
 * last phase between calls, so the order of calls matters.
 */
#include <gtest/gtest.h>

#include "game/match/RemovalScore.h"

using namespace Halvo;

struct GroupCase {
    std::vector<RemovedMember> members;
    int dangerBonus;
    std::vector<int> points;
    // One more than the sum of the points: 1 + 1 + 2 + 3 + 4 = 11 gives 12.
    int raw;
};

class RemovedGroupScore : public ::testing::TestWithParam<GroupCase> {};

// Points rise with each member after the one that brings the running sum to 8: in the second case
// 4 + 4 reaches it, so the rest get 2, 3 and 4.
TEST_P(RemovedGroupScore, MembersPastTheMatchValueScoreMore) {
    const GroupCase c = GetParam();
    const RemovalPoints p = scoreRemovedGroup(c.members, 8, c.dangerBonus);
    EXPECT_EQ(p.memberPoints, c.points);
    EXPECT_EQ(p.raw, c.raw);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RemovedGroupScore,
    ::testing::Values(GroupCase{{{3}, {4}, {1}}, 0, {1, 1, 1}, 4},
                      GroupCase{{{4}, {4}, {1}, {1}, {1}}, 0, {1, 1, 2, 3, 4}, 12},
                      GroupCase{{{4}, {4}, {1}, {1}, {1, true}}, 2, {1, 1, 2, 3, 6}, 14},
                      // a member of value 0 extends the group without adding to its sum
                      GroupCase{{{0}, {5}, {0}, {3}, {0}}, 0, {1, 1, 1, 1, 2}, 7},
                      // the bonus of a member outside the zone counts whatever its rank
                      GroupCase{{{4, true}, {4}}, 5, {6, 1}, 8}));

TEST(ChainCounter, FirstRemovalOfAMatchNeverContinuesAChain) {
    ChainCounter c;
    EXPECT_EQ(c.onRemoval(1), 0);
    EXPECT_EQ(c.chainLevel, 1);
}

TEST(ChainCounter, ConsecutiveLandingsEachRemovingRaiseTheLevel) {
    ChainCounter c;
    EXPECT_EQ(c.onRemoval(1), 0);
    EXPECT_EQ(c.onRemoval(2), 1);  // adds 4, shows 5
    EXPECT_EQ(c.onRemoval(3), 2);  // adds 8, shows 10
    EXPECT_EQ(c.chainLevel, 3);
}

TEST(ChainCounter, TwoRemovalsInOnePhaseContinueAndAGapBreaks) {
    ChainCounter c;
    c.onRemoval(4);
    EXPECT_EQ(c.onRemoval(4), 1);
    EXPECT_EQ(c.onRemoval(6), 0);  // two landings in between
    EXPECT_EQ(c.chainLevel, 1);
    EXPECT_EQ(c.lastScoringPhase, 6);
}
