/*
 * Checks the enter, stay and exit events that trigger areas and the bodies in them receive. Most
 * tests put a ball and an area in the world, step it, and compare the fixture's journal, where a
 * line reads "who:event:other". Several clear the journal once the overlap is established, so that
 * what follows can be compared exactly. The later tests cover which body types make a pair count,
 * areas that change size, and a listener that handles stays alone.
 */
#include <gtest/gtest.h>

#include "tests/physics/PhysicsFixture.h"

namespace physics_test {

using TriggerTest = PhysicsTest;

namespace {
// The journal of one side, with runs of stays folded: "stay*N".
std::vector<std::string> folded(const std::vector<std::string>& journal, const std::string& who) {
    // Keeps the lines of `who` in order and replaces each run of stays by its length. Enter, stay,
    // stay, exit becomes enter, "stay*2", exit. Lines of the other side are skipped before they
    // can end a run, since both sides write to the same journal.
    std::vector<std::string> out;
    int stays = 0;
    auto flush = [&] {
        if (stays)
            out.push_back("stay*" + std::to_string(stays));
        stays = 0;
    };
    for (const std::string& e : journal) {
        // Matches at position 0 only, so lines that merely name `who` as the other side are left
        // out. The colon keeps "b" from matching a longer name.
        if (e.rfind(who + ":", 0) != 0)
            continue;
        if (e.find(":trigger-stay:") != std::string::npos) {
            ++stays;
            continue;
        }
        flush();
        out.push_back(e);
    }
    // A journal that ends while the overlap lasts still has an open run of stays to write.
    flush();
    return out;
}
}  // namespace

TEST_F(TriggerTest, ABodyCrossingAnAreaGetsEnterOnceStayEveryStepAndExitOnce) {
    area("zone", {0, 0}, 2);
    GameObject* b = ball("b", {-5, 0});
    body(b)->setVelocity({5, 0});
    steps(100);
    // Overlapping while |x| < 2.5: 5 units at 5 units per second, 50 steps, one of them enter.
    const auto ballSide = folded(journal, "b");
    // Stops the test here if the size is wrong, because the lines below index into the list.
    ASSERT_EQ(ballSide.size(), 3u);
    EXPECT_EQ(ballSide[0], "b:trigger-enter:zone");
    // substr(5) drops "stay*" and leaves the number. One step of tolerance allows for rounding
    // where the edges just touch.
    EXPECT_NEAR(std::stoi(ballSide[1].substr(5)), 49, 1);
    EXPECT_EQ(ballSide[2], "b:trigger-exit:zone");
    EXPECT_EQ(folded(journal, "zone"),
              (std::vector<std::string>{"zone:trigger-enter:b", "stay*" + ballSide[1].substr(5),
                                        "zone:trigger-exit:b"}));
    EXPECT_EQ(count("b:enter:zone"), 0) << "a trigger is not a solid contact";
    EXPECT_NEAR(b->transform().position().x, -5 + 100 * kStep * 5, 1e-3) << "and pushes nothing";
}

TEST_F(TriggerTest, TheAreaGoingAwayIsAnExitForTheBodyInside) {
    GameObject* zone = area("zone", {0, 0}, 2);
    ball("b", {0, 0});
    steps(3);
    engine.destroy(zone);
    // Clearing after the destroy means the exit has to arrive in a later step, not during the
    // destroy call. The next test clears first, so it accepts either.
    journal.clear();
    steps(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"b:trigger-exit:zone"}));
}

TEST_F(TriggerTest, ABodyGoingAwayIsAnExitForTheArea) {
    area("zone", {0, 0}, 2);
    GameObject* b = ball("b", {0, 0});
    steps(3);
    journal.clear();
    engine.destroy(b);
    steps(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"zone:trigger-exit:b"}));
}

TEST_F(TriggerTest, DisablingAColliderExitsAndEnablingItEntersAgain) {
    area("zone", {0, 0}, 2);
    GameObject* b = ball("b", {0, 0});
    steps(2);
    journal.clear();
    b->getComponent<CircleCollider2D>()->setEnabled(false);
    steps(2);
    b->getComponent<CircleCollider2D>()->setEnabled(true);
    // A single step, because a second one would add stay lines and break the exact comparison.
    // That comparison also fixes the order: the area hears each event before the ball.
    steps(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"zone:trigger-exit:b", "b:trigger-exit:zone",
                                                 "zone:trigger-enter:b", "b:trigger-enter:zone"}));
}

TEST_F(TriggerTest, AnAreaMovedOffASleepingBodyStillExits) {
    GameObject* zone = area("zone", {0, 0}, 2);
    GameObject* b = ball("b", {0, 0});
    steps(60);
    ASSERT_FALSE(body(b)->isAwake()) << "a body at rest falls asleep";
    journal.clear();
    // The ball neither moves nor wakes by itself here, so the exit has to come from the area's
    // change of place.
    zone->transform().setPosition({10, 0});
    steps(1);
    EXPECT_EQ(count("b:trigger-exit:zone"), 1);
}

TEST_F(TriggerTest, AJointBetweenTwoBodiesDoesNotHideTheirTriggerOverlap) {
    GameObject* a = ball("a", {0, 0});
    GameObject* b = ball("b", {0.5f, 0});
    b->getComponent<CircleCollider2D>()->setTrigger(true);
    // By default Box2D lets no contact arise between two jointed bodies, yet the trigger overlap
    // of these two must still be reported. Their centres are 0.5 apart with radii of 0.5 each.
    a->addComponent<DistanceJoint2D>()->setConnectedBody(body(b));
    steps(3);
    EXPECT_EQ(count("a:trigger-enter:b"), 1);
    EXPECT_EQ(count("b:trigger-enter:a"), 1);
}

struct BodyPairCase {
    const char* name;
    bool bodyInArea;  // false: the ball has no Rigidbody2D at all
    BodyType type;
    bool expectEvents;
};

class TriggerBodyTypes : public PhysicsTest, public ::testing::WithParamInterface<BodyPairCase> {};

TEST_P(TriggerBodyTypes, OnlyPairsWithAMovingBodyOverlap) {
    const BodyPairCase& c = GetParam();
    area("zone", {0, 0}, 2);
    GameObject* b = ball("b", {0.5f, 0}, 0.5f, c.type);
    if (!c.bodyInArea)
        engine.destroy(body(b));
    steps(2);
    EXPECT_EQ(count("b:trigger-enter:zone"), c.expectEvents ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, TriggerBodyTypes,
                         ::testing::Values(BodyPairCase{"Dynamic", true, BodyType::Dynamic, true},
                                           BodyPairCase{"Kinematic", true, BodyType::Kinematic,
                                                        true},
                                           BodyPairCase{"Static", true, BodyType::Static, false},
                                           BodyPairCase{"NoBody", false, BodyType::Dynamic, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TriggerTest, AStaticBodyCarriedIntoTheAreaByAMovingBodyEnters) {
    // An element stuck to the board is static; the board's turning carries it.
    GameObject* zone = area("zone", {0, 0}, 1);
    GameObject* zoneBody = zone;
    // The static ball of the table above got no event. Here the area has a kinematic body, and
    // that is enough for the pair to count.
    zoneBody->addComponent<Rigidbody2D>()->setBodyType(BodyType::Kinematic);
    GameObject* b = ball("b", {5, 0}, 0.5f, BodyType::Static);
    steps(1);
    b->transform().setPosition({0.5f, 0});
    steps(1);
    EXPECT_EQ(count("b:trigger-enter:zone"), 1);
}

}  // namespace physics_test

namespace physics_test {

TEST_F(TriggerTest, AnAreaScaledUpTakesInTheBodiesItNowCovers) {
    GameObject* zone = area("OutOfPlayZone", {0, 0}, 1);
    ball("b", {3, 0});
    steps(2);
    ASSERT_EQ(count("b:trigger-enter:OutOfPlayZone"), 0);
    // The radius grows from 1 to 3, while the ball reaches from x 2.5 to 3.5. The ball stays put,
    // so the scale alone must bring about the enter.
    zone->transform().setLocalScale({3, 3, 1});
    steps(1);
    EXPECT_EQ(count("b:trigger-enter:OutOfPlayZone"), 1);
}

}  // namespace physics_test

namespace physics_test {

namespace {
// Handles stays and nothing else, with the name of what it stays in.
class StayCounter : public engine::Component {
public:
    // Counts calls and remembers the last partner's name. Enter and exit are not overridden, so a
    // stay must be delivered to a component that has no other hook.
    void onTriggerStay(const Collision& c) override {
        ++stays;
        lastOther = c.otherName;
    }
    int stays = 0;
    std::string lastOther;
};
}  // namespace

TEST_F(TriggerTest, StaysReachTheOneSideThatHandlesThemWhenTheOtherHandlesNothing) {
    // An area with no handler at all, and a resting body whose only handler is for stays:
    // skipping the area's empty hooks must not cost the body a single stay.
    GameObject* zone = engine.createObject("zone");
    // Built by hand because the areas made by the fixture's helper log their events, and this one
    // must have no listener.
    auto* shape = zone->addComponent<CircleCollider2D>();
    shape->setRadius(2);
    shape->setTrigger(true);
    GameObject* b = engine.createObject("b");
    b->addComponent<Rigidbody2D>()->setGravityScale(0);
    b->addComponent<CircleCollider2D>()->setRadius(0.5f);
    auto* counter = b->addComponent<StayCounter>();
    steps(1);  // the enter
    steps(20);
    EXPECT_EQ(counter->stays, 20);
    EXPECT_EQ(counter->lastOther, "zone");
}

}  // namespace physics_test
