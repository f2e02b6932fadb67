/*
 * Shoots round elements at a docked circle and checks where they come to rest, what they are
 * joined to and how they turn. Sticky's contact handler parents an element to the dock and makes
 * the joint, and its update later turns the body static. Turner rotates the dock's parent, which
 * carries round whatever hangs below it. The expected positions follow from the circle radii and
 * the angle turned.
 */
#include <gtest/gtest.h>

#include "tests/physics/PhysicsFixture.h"

// A miniature of the match board, run the way the game runs it: 60 frames per second with
// physics on its own fixed step, elements that dock in their contact handlers, become static
// two frames later, and join each other with distance joints made inside those handlers.

namespace physics_test {

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kElementLayer = 10;

// An element that touches the dock itself ends up static. One that touches a docked element is
// docked too but stays dynamic, held by its joint.
class Sticky : public engine::Component {
public:
    Sticky(GameObject* dock, int id) : dock_(dock), id_(id) {}

    void onCollisionEnter(const Collision& hit) override {
        if (hit.otherTag == "Dock") {
            dockedToDock = true;
            dockHere();
            return;
        }
        // The tag and layer are stored in the hit itself, but the other object may already be
        // gone, so it is checked before its components are used.
        if (hit.otherLayer != kElementLayer || !hit.other)
            return;
        auto* other = hit.other->getComponent<Sticky>();
        if (other->docked)
            dockHere();
        // Both elements get a call for the same contact. Comparing ids lets just one of them make
        // the joint: of ids 1 and 2, the element with 1 does.
        if (id_ < other->id_) {
            auto* joint = gameObject().addComponent<DistanceJoint2D>();
            joint->setConnectedBody(hit.other->getComponent<Rigidbody2D>());
            joint->setAutoConfigureDistance(false);
            // Slightly less than the sum of the radii, (0.5 + 0.5) * 0.98 = 0.98, so the joint
            // holds the circles pressed together. Automatic distance is switched off first so that
            // this length is the one used.
            joint->setDistance((radiusOf(gameObject()) + radiusOf(*hit.other)) * 0.98f);
        }
    }
    void update() override {
        // The frame must match exactly, so the change happens once for each docking; the initial
        // -1 stands for no docking yet.
        if (engine().clock().frameCount() == checkAt_ && dockedToDock)
            gameObject().getComponent<Rigidbody2D>()->setBodyType(BodyType::Static);
    }

    bool docked = false;
    bool dockedToDock = false;

private:
    static float radiusOf(const GameObject& o) {
        // Uses the world scale, since a parent may scale the element as well; x alone is enough
        // for a circle scaled evenly.
        return o.getComponent<CircleCollider2D>()->radius() * o.transform().lossyScale().x;
    }
    void dockHere() {
        // Docking can happen again on a later contact. The parent is set just once, while the
        // frame for the check moves on each time.
        if (!gameObject().parent())
            gameObject().setParent(dock_);
        docked = true;
        checkAt_ = engine().clock().frameCount() + 2;
    }

    GameObject* dock_;
    int id_;
    std::int64_t checkAt_ = -1;
};

class Turner : public engine::Component {
public:
    // Turns by frame and not by elapsed time: 1.5 degrees over 60 frames make 90.
    void update() override { transform().rotate(degreesPerFrame); }
    float degreesPerFrame = 0;
};

}  // namespace

class BoardScenarioTest : public PhysicsTest {
protected:
    GameObject* rotator = nullptr;
    GameObject* dock = nullptr;
    Turner* turner = nullptr;
    int nextId = 1;

    // Builds Rotator, Dock and CircleDock as parent, child and grandchild. The tagged collider
    // sits on the lowest, while elements are parented to Dock, beside it.
    void SetUp() override {
        rotator = engine.createObject("Rotator");
        turner = rotator->addComponent<Turner>();
        dock = engine.createObject("Dock", rotator);
        GameObject* shape = engine.createObject("CircleDock", dock);
        shape->setTag("Dock");
        shape->addComponent<CircleCollider2D>()->setRadius(1);
    }
    // Ids follow the launch order, so an earlier element makes the joint with a later one. The
    // push accelerates mass 0.5 by 250 / 0.5 = 500, which reaches the speed noted below in 0.02
    // seconds.
    GameObject* launch(Vec2 from, Vec2 target = {}) {
        GameObject* e = engine.createObject("bubble");
        e->setLayer(kElementLayer);
        e->transform().setPosition(Vec3{from});
        auto* rb = e->addComponent<Rigidbody2D>();
        rb->setMass(0.5f);
        e->addComponent<CircleCollider2D>()->setRadius(0.5f);
        e->addComponent<Sticky>(dock, nextId++);
        rb->setVelocity({0, 0});
        rb->addForce((target - from).normalized() * 250.0f);  // 10 units per second
        return e;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.tick(kFrame);
    }
    static void expectNear(Vec2 got, Vec2 want, float tolerance) {
        EXPECT_NEAR(got.x, want.x, tolerance);
        EXPECT_NEAR(got.y, want.y, tolerance);
    }
};

TEST_F(BoardScenarioTest, AnElementDocksBecomesStaticAndTurnsWithTheDock) {
    GameObject* a = launch({0, 6});
    frames(60);
    auto* sticky = a->getComponent<Sticky>();
    ASSERT_TRUE(sticky->dockedToDock);
    EXPECT_EQ(a->parent(), dock);
    EXPECT_EQ(body(a)->bodyType(), BodyType::Static);
    // It rests where the circles touch: dock radius 1 plus element radius 0.5. The 4.5 units from
    // y = 6 take about half of the 60 frames.
    expectNear(body(a)->position(), {0, 1.5f}, 0.02f);

    turner->degreesPerFrame = 1.5f;
    frames(60);  // a quarter turn
    expectNear(body(a)->position(), {-1.5f, 0}, 0.05f);
    // The body follows at each step; frames come faster than steps, so it may lag one frame.
    expectNear(a->transform().position().xy(), body(a)->position(), 1.5f * 1.5f * 0.02f);
}

TEST_F(BoardScenarioTest, ASecondElementJoinsTheFirstAndIsCarriedByTheBoard) {
    GameObject* a = launch({0, 6});
    frames(60);
    turner->degreesPerFrame = 1.5f;
    frames(60);
    // The board stands still again, so the first element waits at (-1.5, 0), right in the path of
    // the next one.
    turner->degreesPerFrame = 0;
    GameObject* b = launch({-6, 0});
    frames(60);
    auto* joint = a->getComponent<DistanceJoint2D>();
    ASSERT_NE(joint, nullptr) << "the element with the smaller id makes the joint";
    EXPECT_EQ(b->getComponent<DistanceJoint2D>(), nullptr);
    EXPECT_TRUE(joint->isActive());
    EXPECT_EQ(joint->connectedBody(), body(b));
    EXPECT_TRUE(b->getComponent<Sticky>()->docked);
    EXPECT_EQ(b->parent(), dock);
    // It touched only the other element and never the dock, so it does not become static.
    EXPECT_EQ(body(b)->bodyType(), BodyType::Dynamic);

    turner->degreesPerFrame = 1.5f;
    frames(60);  // another quarter turn carries both round
    expectNear(body(a)->position(), {0, -1.5f}, 0.05f);
    // Its distance from the centre is 1.5 for the first element plus the joint length 0.98, which
    // makes 2.48, now straight down.
    EXPECT_NEAR(body(b)->position().y, -2.48f, 0.1f);
    EXPECT_NEAR(joint->currentDistance(), 0.98f, 0.03f);
}

TEST_F(BoardScenarioTest, RemovingADockedElementInAHandlerLeavesTheRestSound) {
    GameObject* a = launch({0, 6});
    frames(60);
    GameObject* b = launch({0, 8});
    frames(60);
    ASSERT_TRUE(a->getComponent<DistanceJoint2D>());
    // The next arrival takes the docked element off the board from its contact handler.
    GameObject* c = launch({6, 1.5f}, {0, 1.5f});
    Handle<GameObject> ha(a);
    c->addComponent<EventLog>(journal)->react = [&](const std::string&, const Collision& hit) {
        if (hit.other.get() == ha.get())
            engine.destroy(ha.get());
    };
    frames(90);
    EXPECT_FALSE(ha);
    // The joint was a component of the removed element, which had the smaller id, so it goes with
    // it.
    EXPECT_EQ(world.jointCount(), 0);
    EXPECT_TRUE(body(b)->simulated());
    // A solver left with a dead joint or body could produce values that are not numbers, which
    // this would catch.
    EXPECT_TRUE(std::isfinite(b->transform().position().x));
}

}  // namespace physics_test
