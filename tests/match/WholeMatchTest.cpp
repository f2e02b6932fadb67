/*
 * Plays one full match and checks the group bookkeeping after every simulated second. The limits
 * are set before the match starts, the field is kept turning, and the loop stops at the first end
 * event or after 240 s. A broken group stops the test at the second where it shows.
 */
#include "tests/match/MatchFixture.h"

#include "game/match/ConstantSpin.h"

namespace match_test {

namespace {

// Every element not being removed is in exactly one group list, the one of its colour and
// group id, and carries its group's sum of own values.
::testing::AssertionResult groupsConsistent(GameplayManager& gm) {
    for (const auto& [id, b] : bubble::livingBubbles) {
        if (b->attackingState == Halvo::BubbleAttackingState::Removal)
            continue;
        // Counts across every list, so both a lost element (0) and one filed twice (2) fail.
        int seen = 0;
        for (auto& [color, groups] : gm.attackerTree)
            for (auto& [gid, members] : groups)
                for (const auto& m : members)
                    if (m.bubbleScript.get() == b) {
                        ++seen;
                        if (color != b->colorClass || gid != b->groupId)
                            return ::testing::AssertionFailure()
                                   << "element " << id << " filed under " << color << "/" << gid;
                    }
        if (seen != 1)
            return ::testing::AssertionFailure() << "element " << id << " in " << seen << " lists";
        int sum = 0;
        // The lookup is sure to exist here, since exactly one matching list was found above.
        // Members of 2 and 3 must both show 5.
        for (const auto& m : gm.attackerTree[b->colorClass][b->groupId])
            if (m.bubbleScript)
                sum += m.bubbleScript->innerValueOriginal;
        if (sum != b->innerValue)
            return ::testing::AssertionFailure() << "element " << id << " shows " << b->innerValue
                                                 << " for a group sum of " << sum;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST_F(MatchTest, AWholeMatchOnTheTempoKeepsItsGroupsConsistentAndEnds) {
    Parameters::I().initialBubblesLayers = 1;
    Parameters::Common().goalScore = 60;
    startMatch(true);
    gm->Rotator->addComponent<Halvo::ConstantSpin>()->degreesPerSecond = 40;
    bool ended = false;
    for (int second = 0; second < 240 && !ended; ++second) {
        run(1);
        ASSERT_TRUE(groupsConsistent(*gm)) << "after " << second << " s";
        ended = !events("end").empty();
    }
    EXPECT_TRUE(ended);
    EXPECT_FALSE(events("remove").empty());
    EXPECT_EQ(events("end").size(), 1u);
    // The end was noticed up to a second late, so the change of scene is allowed at most about 3.1
    // s.
    run(2.1f);
    EXPECT_EQ(e.currentScene(), "gameover");
}

}  // namespace match_test
