#include "tests/match/MatchFixture.h"

namespace match_test {

namespace {

// The play zone shrunk so that only the dock lies inside it: an element stuck on an element that
// touches the dock sticks outside the zone and falls into danger.
class DangerTest : public MatchTest {
protected:
    bubble *inner = nullptr, *outer = nullptr;
    void SetUp() override {
        MatchTest::SetUp();
        Parameters::I().playZoneAreaSize = 0.25f;  // zone radius 1
        Parameters::I().dangerTimerDuration = 3;
    }
    void stickOutside() {
        inner = place({0, 1.49f}, 0, 1);
        run(0.1f);  // docked before anything lands on it
        outer = place({0, 2.47f}, 1, 1);
        run(0.1f);
    }
    /// Grows the zone over the whole board, as if the board had carried the element into it.
    void growZone() { gm->OutOfPlayZone->transform().setLocalScale({2, 2, 1}); }
    size_t livesLost() const { return static_cast<size_t>(root->Stat_LivesLost->CurrentGame()); }
};

}  // namespace

TEST_F(DangerTest, AnElementStickingOutsideTheZoneFallsIntoDanger) {
    startMatch();
    stickOutside();
    EXPECT_TRUE(outer->timerActive);
    EXPECT_EQ(outer->ringState, Halvo::BubbleRingState::Danger);
    EXPECT_EQ(gm->failingBubbles.count(outer->id), 1u);
    EXPECT_FALSE(inner->timerActive);  // touching the dock itself never starts a countdown
    ASSERT_EQ(events("danger").size(), 1u);
    EXPECT_EQ(events("danger")[0]["id"], outer->id);
}

TEST_F(DangerTest, CarriedIntoTheZoneItLosesItsDangerAndCostsNoLife) {
    startMatch();
    stickOutside();
    run(1.0f);
    ASSERT_TRUE(outer->timerActive);
    growZone();
    run(0.2f);
    EXPECT_FALSE(outer->timerActive);
    EXPECT_FALSE(outer->isOutOfPlayZone);
    EXPECT_EQ(outer->ringState, Halvo::BubbleRingState::Stick);
    EXPECT_EQ(gm->failingBubbles.count(outer->id), 0u);
    run(4.0f);
    EXPECT_EQ(gm->LifeCount(), 3);
    EXPECT_EQ(livesLost(), 0u);
}

TEST_F(DangerTest, ExpiryCostsOneLifeAndRemovesTheElement) {
    startMatch();
    stickOutside();
    engine::Handle<bubble> h(outer);
    ASSERT_TRUE(outer->timerActive);
    run(3.0f);
    EXPECT_EQ(gm->LifeCount(), 2);
    EXPECT_EQ(livesLost(), 1u);
    EXPECT_TRUE(calls().contains("effect Hurt"));
    EXPECT_TRUE(calls().contains("shake 0.5 0.1"));
    run(1.1f);
    EXPECT_FALSE(h);
    EXPECT_EQ(gm->LifeCount(), 2);
    EXPECT_EQ(gm->HPtext->text(), "2");
}

TEST_F(DangerTest, DockingTwiceInDangerLosesAtMostOneLife) {
    startMatch();
    stickOutside();
    ASSERT_TRUE(outer->timerActive);
    run(1.0f);
    // It loses its path and touches the board again: a second docking restarts the countdown.
    outer->undock();
    engine::Collision again;
    again.other = &inner->gameObject();
    again.otherLayer = bubble::kLayer;
    again.otherName = inner->gameObject().name();
    outer->onCollisionEnter(again);
    EXPECT_TRUE(outer->docked);
    EXPECT_TRUE(outer->timerActive);
    run(2.5f);
    EXPECT_EQ(gm->LifeCount(), 3);  // restarted: 3 s from the second docking
    run(1.0f);
    EXPECT_EQ(gm->LifeCount(), 2);
    run(3.0f);
    EXPECT_EQ(gm->LifeCount(), 2);
    EXPECT_EQ(livesLost(), 1u);
}

TEST_F(DangerTest, DockingSpreadFromANeighbourKeepsTheDangerRingWhileTheCountdownRuns) {
    startMatch();
    stickOutside();
    bubble* farther = place({0, 3.45f}, 2, 1);
    run(0.1f);
    ASSERT_TRUE(farther->timerActive);
    ASSERT_EQ(farther->dockStepDistance, 2);
    // The middle one loses its path and lands back on the dock: the docking spreads out to the
    // farther one, which is still outside the zone and still counting down.
    outer->undock();
    ASSERT_FALSE(farther->docked);
    engine::Collision dockContact;
    dockContact.otherTag = "Dock";
    outer->onCollisionEnter(dockContact);
    EXPECT_TRUE(farther->docked);
    EXPECT_EQ(farther->dockStepDistance, 1);
    for (const bubble* b : {outer, farther}) {
        EXPECT_TRUE(b->timerActive) << b->id;
        EXPECT_EQ(b->ringState, Halvo::BubbleRingState::Danger) << b->id;
    }
}

TEST_F(MatchTest, AChainWhoseMiddleFailsStaysOneGroupWithTheReducedSum) {
    startMatch();
    bubble* a = place({0, 1.49f}, 2, 1);
    bubble* b = place({0, 2.47f}, 2, 2);
    bubble* c = place({0, 3.45f}, 2, 3);
    run(0.2f);
    ASSERT_EQ(a->groupId, c->groupId);
    ASSERT_EQ(c->innerValue, 6);
    EXPECT_EQ(c->bubbleText->text(), "6");
    b->failRemove();  // what its countdown does when it runs out
    EXPECT_EQ(a->innerValue, 4);
    EXPECT_EQ(c->innerValue, 4);
    EXPECT_EQ(a->bubbleText->text(), "4");
    EXPECT_EQ(gm->LifeCount(), 2);
    run(1.5f);
    EXPECT_EQ(a->groupId, c->groupId);
    EXPECT_EQ(gm->attackerTree[2][a->groupId].size(), 2u);
    // Down to one member, the group shows "+" and its sum like a lone element.
    a->safeRemove();
    EXPECT_EQ(c->bubbleText->text(), "+3");
    EXPECT_EQ(c->innerValue, 3);
}

TEST_F(MatchTest, ThreeFourAndOneTouchingReachTheMatchValue) {
    startMatch();
    bubble* a = place({0, 1.49f}, 1, 3);
    bubble* b = place({0, 2.47f}, 1, 4);
    run(0.2f);
    ASSERT_EQ(b->groupId, a->groupId);
    EXPECT_EQ(a->bubbleText->text(), "7");
    EXPECT_EQ(a->ringState, Halvo::BubbleRingState::Match);
    launch({0, 6}, 1, 1);
    ASSERT_TRUE(runUntil([&] { return !events("remove").empty(); }, 3));
    const auto r = events("remove")[0];
    EXPECT_EQ(r["raw"], 4);
    EXPECT_EQ(r["bonus"], 0);
    EXPECT_EQ(gm->Score(), 4);
    run(0.1f);
    EXPECT_TRUE(bubble::livingBubbles.empty());
    EXPECT_EQ(events("merge").back()["sum"], 8);
}

}  // namespace match_test
