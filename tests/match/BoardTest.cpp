#include "tests/match/MatchFixture.h"

#include <cmath>

#include "game/match/BubbleLink.h"

namespace match_test {

namespace {
constexpr float kPi = 3.14159265f;
// A point on the ring of elements touching the dock (dock radius 1, element radius 0.5).
Vec2 onRing(float degreesFromUp, float radius = 1.49f) {
    const float a = degreesFromUp * kPi / 180;
    return {radius * std::sin(a), radius * std::cos(a)};
}
}  // namespace

TEST_F(MatchTest, ALaunchedElementDocksBecomesStaticAndTurnsWithTheDock) {
    startMatch();
    bubble* b = launch({0, 4}, 0, 1);
    ASSERT_TRUE(runUntil([&] { return b->dockedToDock; }, 3));
    run(0.1f);
    EXPECT_TRUE(b->docked);
    EXPECT_EQ(b->dockStepDistance, 0);
    EXPECT_EQ(b->attackingState, Halvo::BubbleAttackingState::InPlay);
    EXPECT_TRUE(isStatic(b));
    EXPECT_EQ(b->gameObject().parent(), gm->Dock.get());
    EXPECT_EQ(b->ringState, Halvo::BubbleRingState::Stick);
    EXPECT_FALSE(b->isOutOfPlayZone);
    EXPECT_EQ(events("land").size(), 1u);

    const Vec2 before = b->transform().position().xy();
    gm->Rotator->transform().rotate(90);
    run(0.05f);
    const Vec2 after = b->transform().position().xy();
    const Vec2 expected = before.rotated(90);
    EXPECT_NEAR(after.x, expected.x, 0.05f);
    EXPECT_NEAR(after.y, expected.y, 0.05f);
}

TEST_F(MatchTest, ElementsStuckOnEachOtherDockOneLinkFartherEach) {
    startMatch();
    bubble* a = place(onRing(0), 0, 1);
    bubble* b = place(onRing(0, 2.47f), 1, 1);
    bubble* c = place(onRing(0, 3.45f), 2, 1);
    run(0.2f);
    EXPECT_EQ(a->dockStepDistance, 0);
    EXPECT_EQ(b->dockStepDistance, 1);
    EXPECT_EQ(c->dockStepDistance, 2);
    EXPECT_TRUE(c->docked);
    EXPECT_EQ(c->gameObject().parent(), gm->Dock.get());
    EXPECT_TRUE(isStatic(a));
    EXPECT_FALSE(isStatic(b));
    // One joint per touching pair, made by the element with the smaller id.
    ASSERT_EQ(Halvo::BubbleLink::Links.size(), 2u);
    for (const auto& l : Halvo::BubbleLink::Links)
        EXPECT_LT(l.source->getComponent<bubble>()->id, l.target->getComponent<bubble>()->id);
}

// A at the top touches the dock; G beside it too; H touches A and G; B touches only A; C only B.
struct UndockBoard {
    bubble *a, *g, *h, *b, *c;
};

class UndockTest : public MatchTest {
protected:
    UndockBoard build() {
        UndockBoard s;
        s.a = place(onRing(0), 0, 1);
        s.g = place(onRing(40), 1, 1);
        s.h = place(onRing(20, 2.248f), 2, 1);
        s.b = place(onRing(-20, 2.248f), 3, 1);
        s.c = place(onRing(-20, 3.228f), 0, 2);
        run(0.2f);
        return s;
    }
};

TEST_F(UndockTest, RemovingAnElementOnTheDockUndocksOnlyNeighboursWithoutAnotherPath) {
    startMatch();
    UndockBoard s = build();
    ASSERT_EQ(s.h->dockStepDistance, 1);
    ASSERT_EQ(s.b->dockStepDistance, 1);
    ASSERT_EQ(s.c->dockStepDistance, 2);

    s.a->safeRemove();
    EXPECT_TRUE(s.h->docked);  // still has G closer to the dock
    EXPECT_EQ(s.h->dockStepDistance, 1);
    EXPECT_FALSE(s.b->docked);
    EXPECT_EQ(s.b->dockStepDistance, bubble::kNoPath);
    EXPECT_EQ(s.b->attackingState, Halvo::BubbleAttackingState::Undocked);
    EXPECT_EQ(s.b->gameObject().parent(), nullptr);
    EXPECT_FALSE(s.c->docked);  // linked farther out from B
    EXPECT_EQ(s.c->dockStepDistance, bubble::kNoPath);
    EXPECT_TRUE(s.g->docked);
    // B was pushed back towards the dock.
    EXPECT_LT(s.b->initialDirection.y, 0);
    EXPECT_EQ(s.a->attackingState, Halvo::BubbleAttackingState::Removal);
    const int removedId = s.a->id;  // A itself is gone once its shrink is over
    run(1.1f);
    EXPECT_EQ(bubble::livingBubbles.count(removedId), 0u);
}

TEST_F(UndockTest, OperationsOnADestroyedElementDoNothing) {
    startMatch();
    UndockBoard s = build();
    engine::Handle<bubble> gone(s.c);
    e.destroy(&s.c->gameObject());
    e.tick(kFrame);
    ASSERT_FALSE(gone);
    // Neighbours forgot nothing they should not have and still work.
    s.b->safeRemove();
    s.b->safeRemove();  // a second removal of an element already shrinking is ignored
    engine::Handle<bubble> removed(s.b);
    run(1.2f);
    EXPECT_FALSE(removed);
    EXPECT_EQ(bubble::livingBubbles.size(), 3u);
    EXPECT_EQ(gm->LifeCount(), 3);
}

}  // namespace match_test
