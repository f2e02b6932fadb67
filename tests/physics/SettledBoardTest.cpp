// A board of static pieces under the frame object stands still in the simulation, and the
// world stops looking at it while nothing below the frame changes: every kind of change there
// must still reach the pieces.

#include <gtest/gtest.h>

#include "tests/physics/PhysicsFixture.h"

namespace physics_test {

namespace {

struct BoardChange {
    const char* name;
    // Changes something about `piece`, which sits in `group` under the turning `rotator`.
    void (*apply)(GameObject& rotator, GameObject& group, GameObject& piece);
};

class SettledBoard : public PhysicsTest, public ::testing::WithParamInterface<BoardChange> {
protected:
    GameObject* rotator = nullptr;
    GameObject* group = nullptr;
    GameObject* piece = nullptr;

    void SetUp() override {
        rotator = engine.createObject("Rotator");
        world.setFrame(rotator);
        group = engine.createObject("group", rotator);
        piece = ball("piece", {}, 0.5f, BodyType::Static, group);
        piece->transform().setLocalPosition({2, 0, 0});
        ball("neighbour", {0, 2}, 0.5f, BodyType::Static, rotator);
        turn(30);  // long enough for the board to settle
    }
    void turn(int n) {
        for (int i = 0; i < n; ++i) {
            rotator->transform().rotate(3);
            steps(1);
        }
    }
    void expectBodyOnItsTransform() {
        const Vec3 at = piece->transform().position();
        EXPECT_NEAR(body(piece)->position().x, at.x, 1e-3f);
        EXPECT_NEAR(body(piece)->position().y, at.y, 1e-3f);
        EXPECT_NEAR(body(piece)->rotation(), piece->transform().rotation(), 1e-2f);
    }
};

}  // namespace

TEST_P(SettledBoard, APieceFollowsEveryChangeBelowTheFrame) {
    expectBodyOnItsTransform();
    const Vec3 before = piece->transform().position();
    GetParam().apply(*rotator, *group, *piece);
    turn(5);
    expectBodyOnItsTransform();
    EXPECT_GT((piece->transform().position() - before).xy().length(), 0.1f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettledBoard,
    ::testing::Values(
        BoardChange{"ItsOwnPlace",
                    [](GameObject&, GameObject&, GameObject& p) {
                        p.transform().setLocalPosition({3, 1, 0});
                    }},
        BoardChange{"ItsParentsPlace",
                    [](GameObject&, GameObject& g, GameObject&) {
                        g.transform().setLocalPosition({0, -1, 0});
                    }},
        BoardChange{"ItsParentsTurn",
                    [](GameObject&, GameObject& g, GameObject&) { g.transform().rotate(40); }},
        BoardChange{"TheFramesScale",
                    [](GameObject& r, GameObject&, GameObject&) {
                        r.transform().setLocalScale({2, 2, 1});
                    }},
        // Out of the frame the piece stays where the world has it, while the board turns on.
        BoardChange{"LeavingTheFrame",
                    [](GameObject&, GameObject&, GameObject& p) {
                        p.transform().setLocalPosition({3, 0, 0});
                        p.setParent(nullptr);
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ASettledPieceTakesUpANewLayer) {
    GameObject* rotator = engine.createObject("Rotator");
    world.setFrame(rotator);
    GameObject* piece = ball("piece", {}, 0.5f, BodyType::Static, rotator);
    for (int i = 0; i < 30; ++i) {
        rotator->transform().rotate(3);
        steps(1);
    }
    world.setLayerCollision(0, 5, false);
    piece->setLayer(5);
    GameObject* flyer = ball("flyer", {0, 4});
    body(flyer)->setVelocity({0, -6});
    for (int i = 0; i < 60; ++i) {
        rotator->transform().rotate(3);
        steps(1);
    }
    EXPECT_EQ(count("flyer:enter:piece"), 0);
    EXPECT_LT(body(flyer)->position().y, -2.0f);  // it flew through
}

}  // namespace physics_test
