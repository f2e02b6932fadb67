#include "tests/match/MatchFixture.h"

#include <string>

#include "engine/platform/Localization.h"
#include "game/match/ComboManager.h"
#include "game/match/GGmessage.h"
#include "game/match/Timer.h"
#include "game/ui/Terms.h"
#include "tests/support/ScopedService.h"
#include "tests/support/TestLanguages.h"

namespace match_test {

namespace {

// Groups of loose elements, so a removal's score depends only on the values and their order.
class ScoringTest : public MatchTest {
protected:
    // Gives a null value when nothing has been removed yet, so check for that before reading a
    // field.
    nlohmann::ordered_json lastRemoval() const {
        auto r = events("remove");
        return r.empty() ? nlohmann::ordered_json() : r.back();
    }
};

struct RemovalCase {
    std::vector<int> values;
    std::vector<bool> outside;
    int dangerBonus;
    // The bonus is 3 for each point the sum goes over the match value of 8: 3 + 4 + 3 = 10 gives
    // 6.
    int raw, bonus;
};

class RemovalScoring : public ScoringTest, public ::testing::WithParamInterface<RemovalCase> {};

}  // namespace

TEST_P(RemovalScoring, GroupReachingTheMatchValueIsRemovedAndScored) {
    const RemovalCase c = GetParam();
    Parameters::I().BubbleInDangerScoreBonus = c.dangerBonus;
    Parameters::Common().goalScore = 1000;
    startMatch();
    std::vector<bubble*> members = group(2, c.values, c.outside);
    const auto removal = lastRemoval();
    ASSERT_FALSE(removal.is_null());
    EXPECT_EQ(removal["raw"], c.raw);
    EXPECT_EQ(removal["bonus"], c.bonus);
    EXPECT_EQ(removal["chain"], 0);
    // The score takes raw alone; the bonus shows up in the combo level instead.
    EXPECT_EQ(gm->Score(), c.raw);
    EXPECT_EQ(removal["members"].size(), c.values.size());
    EXPECT_EQ(removal["members"][0]["id"], members[0]->id);
    for (bubble* b : members)
        EXPECT_EQ(b->attackingState, Halvo::BubbleAttackingState::Removal);
    // The states are read before this tick, since afterwards the elements have left the living
    // list.
    e.tick(kFrame);
    EXPECT_TRUE(bubble::livingBubbles.empty());
    EXPECT_EQ(root->Stat_MatchingCount->CurrentGame(), 1);
    EXPECT_EQ(root->Stat_BubbleMatchedAnyColor->CurrentGame(), static_cast<float>(c.values.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Groups, RemovalScoring,
    ::testing::Values(RemovalCase{{3, 4, 1}, {}, 0, 4, 0}, RemovalCase{{3, 4, 3}, {}, 0, 4, 6},
                      RemovalCase{{4, 4, 1, 1, 1}, {}, 0, 12, 9},
                      RemovalCase{{4, 4, 1, 1, 1}, {false, false, false, false, true}, 2, 14, 9},
                      // a member of value 0 joins without adding to the sum
                      RemovalCase{{4, 0, 4}, {}, 0, 4, 0}));

TEST_F(ScoringTest, TheRemovalRaisesTheComboLevelByATenthOfRawAndBonus) {
    Parameters::Common().ComboMaxValue = 5;
    Parameters::Common().goalScore = 1000;
    startMatch();
    ASSERT_TRUE(gm->comboManager);
    group(1, {4, 4, 1, 1, 1});  // raw 12, bonus 9
    // (12 + 9) / 10, from a level of 0.
    EXPECT_NEAR(gm->comboManager->internalLevel, 2.1f, 1e-4f);
    // The next removal's raw 4 gets the whole combo value 2 added.
    group(3, {3, 4, 1});
    EXPECT_EQ(lastRemoval()["combo"], 6);
}

struct ComboSumCase {
    std::vector<std::vector<int>> groups;
    float level;  // the sum of the tenths of raw and bonus, a whole level here
};

class ComboLevelSum : public ScoringTest, public ::testing::WithParamInterface<ComboSumCase> {};

// Sums such as 1.3 + 0.3 + 0.4 may fall a hair under 2 in binary floats; plainly cutting that to a
// whole level would lose one.
TEST_P(ComboLevelSum, RaisesThatAddUpToAWholeLevelReachIt) {
    Parameters::Common().ComboMaxValue = 5;
    Parameters::Common().goalScore = 100000;
    startMatch();
    // A new colour for each group keeps the same-colour multiplier out of the sums.
    int color = 0;
    for (const auto& values : GetParam().groups)
        group(color++, values);
    EXPECT_FLOAT_EQ(gm->comboManager->CurrentComboValue(), GetParam().level);
    group(color, {3, 4, 1});  // raw 4 plus the whole level
    EXPECT_EQ(lastRemoval()["combo"], 4 + static_cast<int>(GetParam().level));
}

namespace {

// Sum 8 over 1 + `zeros` + 1 members that each score 1: raw `zeros` + 3, bonus 0.
std::vector<int> spread(int zeros) {
    // The 7 comes last so that the sum reaches 8 only there: a zero after that point would score
    // more than 1. spread(11) has 13 members and so a raw of 14.
    std::vector<int> v{1};
    v.insert(v.end(), static_cast<std::size_t>(zeros), 0);
    v.push_back(7);
    return v;
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Groups, ComboLevelSum,
                         ::testing::Values(
                             // 1.3 (raw 7, bonus 6), 0.3, 0.4
                             ComboSumCase{{{3, 0, 0, 0, 0, 7}, {4, 4}, {3, 4, 1}}, 2},
                             // 1.4, 2.3, 0.3
                             ComboSumCase{{spread(11), spread(20), {4, 4}}, 4}));

TEST_F(ScoringTest, ConsecutiveLandingsChainWithGrowingBonusAndMessage) {
    // The message is the player's language's.
    TestLanguages languages(e, "en");
    Parameters::Common().goalScore = 1000;
    startMatch();
    std::vector<int> totals;
    std::vector<std::string> messages;
    for (int i = 0; i < 3; ++i) {
        gm->NewLandingPhase();
        group(i, {3, 4, 1});
        totals.push_back(lastRemoval()["total"]);
        messages.push_back(gm->ggMessage->text->text());
    }
    EXPECT_EQ(totals, (std::vector<int>{4, 8, 12}));
    EXPECT_EQ(messages[1], "Chain +5");
    EXPECT_EQ(messages[2], "Chain +10");
    EXPECT_EQ(gm->Score(), 24);
    EXPECT_EQ(root->Stat_Chains->CurrentGame(), 2);
    // Two landings without a removal break the chain.
    gm->NewLandingPhase();
    gm->NewLandingPhase();
    group(0, {3, 4, 1});
    EXPECT_EQ(lastRemoval()["chain"], 0);
    EXPECT_EQ(gm->chain.chainLevel, 1);
}

TEST_F(ScoringTest, SameColourAgainIsMultipliedBeforeTheChainBonus) {
    Parameters::I().colorConsecutiveMatchMultiplier = 1.5f;
    Parameters::Common().goalScore = 1000;
    startMatch();
    group(1, {3, 4, 1});
    gm->NewLandingPhase();
    gm->NewLandingPhase();         // no chain
    group(1, {1, 1, 1, 1, 1, 3});  // raw 7
    const auto r = lastRemoval();
    EXPECT_EQ(r["raw"], 7);
    EXPECT_EQ(r["combo"], 10);  // floor(1.5 × 7)
    EXPECT_EQ(r["total"], 10);
    EXPECT_EQ(gm->currentSameColorConsecutiveMatch, 2);
    // The ring halo took the group's colour and kept its own transparency.
    EXPECT_EQ(gm->RingHaloSprite->color().r, Halvo::bubblePalette()[1].r);
}

TEST_F(ScoringTest, ARemovalAddsCountdownTimeForRawAboveThree) {
    Parameters::Common().isFailTimer = true;
    Parameters::Common().goalScore = 1000;
    startMatch();
    // No tick runs between the two readings of timeEnd, so the difference is the removal's alone.
    const float before = gm->gameTimer->timeEnd;
    group(0, {3, 4, 1});  // raw 4: 3 × (4 − 3)
    EXPECT_FLOAT_EQ(gm->gameTimer->timeEnd - before, 3);
}

TEST_F(ScoringTest, FloatingScoresComeOneATenthApartAndTheTotalWithTheLast) {
    Parameters::Common().goalScore = 1000;
    startMatch();
    // Set by hand to see that the count holds while scores are still to come and drops to 0 with
    // the last.
    gm->NbAttackerCurrent = 3;
    auto pops = [&] { return calls().count("effect ScorePop"); };
    group(0, {3, 4, 1});
    EXPECT_EQ(pops(), 1u);
    run(0.1f);
    EXPECT_EQ(pops(), 2u);
    EXPECT_EQ(gm->NbAttackerCurrent, 3);
    run(0.1f);
    // The total and the last element's score come together, the total at a raised pitch.
    EXPECT_EQ(pops(), 4u);
    std::vector<float> pitches;
    for (const auto& line : calls().lines)
        if (line.rfind("effect ScorePop pitch ", 0) == 0)
            pitches.push_back(std::stof(line.substr(22)));
    ASSERT_EQ(pitches.size(), 4u);
    EXPECT_FLOAT_EQ(pitches[0], 1.0f);
    EXPECT_FLOAT_EQ(pitches[1], 1.05f);
    EXPECT_NEAR(pitches[2], 1.15f, 1e-5f);
    EXPECT_NEAR(pitches[3], 1.15f, 1e-5f);
    EXPECT_EQ(gm->NbAttackerCurrent, 0);
    run(0.3f);
    EXPECT_EQ(pops(), 4u);
}

TEST_F(ScoringTest, WithResetOnLifeLostAllElementsInDangerGoForOneLife) {
    Parameters::I().ResetFailingBubblesOnLifeLost = true;
    startMatch();
    std::vector<bubble*> inDanger{loose(0, 1, true), loose(1, 1, true), loose(2, 1, true)};
    float duration = 1;
    for (bubble* b : inDanger) {
        // The timers get 1, 2 and 3 seconds, so the first alone runs out within the 1.1 seconds
        // below.
        b->setTimer(duration++);
        gm->failingBubbles[b->id] = b;
    }
    run(1.1f);
    EXPECT_EQ(gm->LifeCount(), 2);
    for (bubble* b : inDanger)
        EXPECT_EQ(b->attackingState, Halvo::BubbleAttackingState::Removal);
    EXPECT_TRUE(gm->failingBubbles.empty());
    // By 3.6 seconds the other two timers would have run out as well; the lives must not drop
    // again.
    run(2.5f);
    EXPECT_EQ(gm->LifeCount(), 2);
    EXPECT_TRUE(bubble::livingBubbles.empty());
}

}  // namespace match_test
