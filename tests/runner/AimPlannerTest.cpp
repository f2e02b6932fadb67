#include "app/runner/AimPlanner.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/runner/LandingPrediction.h"
#include "app/runner/LandingValue.h"
#include "app/runner/TurnSweep.h"

using halvo::app::Aim;
using halvo::app::BoardElement;
using halvo::app::BoardSnapshot;
using halvo::app::chooseAim;
using halvo::app::Flyer;
using halvo::app::Landing;
using halvo::app::landingValue;
using halvo::app::SpotLanding;
using halvo::app::sweepOutcome;
using halvo::app::TurnReach;

namespace {

constexpr int kRed = 0, kBlue = 1, kGreen = 2, kYellow = 3;

// An element docked round the centre at `degrees` (0 along +x), `distance` out.
BoardElement docked(float degrees, int colour, int groupSum, float distance = 1.5f) {
    static int nextGroup = 1;
    BoardElement e;
    e.position = engine::Vec2{distance, 0}.rotated(degrees);
    e.radius = 0.5f;
    e.colour = colour;
    e.groupId = nextGroup++;
    e.groupSum = groupSum;
    e.docked = true;
    return e;
}

// A ring of four colours round the dock; matches at 4.
BoardSnapshot fourColourRing() {
    BoardSnapshot b;
    b.matchValue = 4;
    b.elements = {docked(90, kRed, 1), docked(0, kBlue, 3), docked(180, kGreen, 1),
                  docked(270, kYellow, 1)};
    return b;
}

Flyer fromAbove(int colour) {
    Flyer f;
    f.id = 20;
    f.position = {0, 5};
    f.velocity = {0, -7};
    f.damping = 0.5f;
    f.colour = colour;
    f.value = 1;
    return f;
}

Landing landingAt(engine::Vec2 point, std::vector<int> touched, bool onDock = false) {
    Landing l;
    l.point = point;
    l.touched = std::move(touched);
    l.onDock = onDock;
    return l;
}

}  // namespace

TEST(AimPlanner, TurnsAGroupOfTheFlyersColourUnderItToCompleteIt) {
    const BoardSnapshot board = fourColourRing();
    const Aim aim = chooseAim(board, fromAbove(kBlue), TurnReach{});
    // Blue sits at the right: a counter-clockwise quarter turn brings it to the top.
    EXPECT_GT(aim.turn, 40);
    EXPECT_LT(aim.turn, 135);
    EXPECT_GE(aim.value, halvo::app::kCompletingLanding);
}

TEST(AimPlanner, KeepsTheFlyerOnItsColourWhenThatIsUnderIt) {
    const BoardSnapshot board = fourColourRing();
    const Aim aim = chooseAim(board, fromAbove(kRed), TurnReach{});
    EXPECT_LT(std::fabs(aim.turn), 45);  // a small turn at most, to let it settle lower
    const auto landing = halvo::app::predictLanding(board, fromAbove(kRed), aim.turn);
    ASSERT_TRUE(landing.has_value());
    EXPECT_EQ(landing->touched, std::vector<int>{0});
}

TEST(AimPlanner, ACompletionOutOfReachIsNotPromised) {
    TurnReach slow;
    slow.degreesPerGameSecond = 30;  // a quarter turn takes 3 s; the flying element needs less
    const Aim aim = chooseAim(fourColourRing(), fromAbove(kBlue), slow);
    EXPECT_LT(aim.value, halvo::app::kCompletingLanding);
}

TEST(TurnSweep, ASpotCarriedThroughThePathCatchesTheFlyerOnItsWay) {
    // Step 1 is a tall stack the flying element meets after 0.05 s; the dock passes it at 0.2 s.
    std::vector<SpotLanding> spots = {{0, 1}, {-100, 0.05f}, {500, 1}};
    const auto at = [&spots](int j) { return spots[static_cast<std::size_t>(j)]; };
    EXPECT_EQ(sweepOutcome(at, 2, 0, 0.1f).worth, -100);
    spots[1].seconds = 0.5f;  // a low spot in between lets the flying element through
    EXPECT_EQ(sweepOutcome(at, 2, 0, 0.1f).worth, 500);
    EXPECT_EQ(sweepOutcome(at, 0, 0, 0.1f).worth, 0);
}

TEST(LandingValue, RanksCompletingGrowingFreshMixedAndDangerousLandings) {
    BoardSnapshot board = fourColourRing();
    board.elements.push_back(docked(45, kBlue, 3, 3.4f));  // far out, near the zone's rim
    Flyer blue = fromAbove(kBlue);
    const float completes = landingValue(board, blue, landingAt({1.5f, 1.0f}, {1}));
    blue.value = 0;
    const float grows = landingValue(board, blue, landingAt({1.5f, 1.0f}, {1}));
    const float fresh = landingValue(board, blue, landingAt({0, 1.5f}, {}, true));
    const float mixed = landingValue(board, blue, landingAt({0, 2.5f}, {0}));
    const float outside = landingValue(board, blue, landingAt({0, 4.2f}, {0}));
    EXPECT_GE(completes, halvo::app::kCompletingLanding);
    EXPECT_GT(completes, grows);
    EXPECT_GT(grows, fresh);
    EXPECT_GT(fresh, mixed);
    EXPECT_GT(mixed, outside);
    EXPECT_LE(outside, halvo::app::kDangerousLanding);
}

TEST(LandingPrediction, AFlyerRollsIntoThePocketBesideWhatItHits) {
    BoardSnapshot board;
    board.elements = {docked(80, kRed, 1), docked(20, kBlue, 1)};
    Flyer f = fromAbove(kGreen);
    f.position = {0.6f, 5};  // hits the red one right of its centre
    const auto landing = halvo::app::predictLanding(board, f, 0);
    ASSERT_TRUE(landing.has_value());
    EXPECT_EQ(landing->touched.size(), 2u);  // it ends between red and blue
    EXPECT_GT(landing->travel, 2.0f);
    const float turned = halvo::app::predictLanding(board, f, 180)->travel;
    EXPECT_GT(turned, landing->travel);  // turned away, the path to the dock is clear
}
