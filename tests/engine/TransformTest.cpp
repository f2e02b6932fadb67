/*
 * Checks how transforms combine placements along the parent chain, what changing a parent keeps,
 * and how changes are stamped. World placement applies the parent's scale, then its rotation in
 * degrees, then its position; setting a world position goes back the other way. Stamps are
 * compared with the last one given out before a change, so a larger value means that something
 * changed afterwards.
 */
#include <gtest/gtest.h>

#include "engine/scene/Engine.h"

using engine::Vec3;

namespace {
// The tolerance absorbs the rounding of a 90 degree turn, whose sine and cosine are not exact in
// floating point.
void expectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}
}  // namespace

TEST(Transform, ChildOfTurnedAndScaledParentComposesPlacements) {
    engine::Engine e;
    auto* parent = e.createObject("p");
    parent->transform().setLocalPosition({1, 1, 0});
    parent->transform().setLocalRotation(90);
    parent->transform().setLocalScale({2, 2, 1});
    auto* child = e.createObject("c", parent);
    child->transform().setLocalPosition({1, 0, 0});
    child->transform().setLocalRotation(10);
    // (1, 0) is scaled to (2, 0), turned by 90 degrees to (0, 2) and moved by (1, 1) to (1, 3).
    expectNear(child->transform().position(), {1, 3, 0});
    EXPECT_NEAR(child->transform().rotation(), 100, 1e-4);
    expectNear(child->transform().lossyScale(), {2, 2, 1});
    // The reverse path: (5, 1) - (1, 1) = (4, 0), turned back by 90 degrees to (0, -4), halved to
    // (0, -2).
    child->transform().setPosition({5, 1, 0});
    expectNear(child->transform().localPosition(), {0, -2, 0});
}

TEST(Transform, APlanePositionMovesInTheWorldPlaneAndKeepsTheDepth) {
    engine::Engine e;
    auto* parent = e.createObject("p");
    parent->transform().setLocalPosition({1, 1, 3});
    parent->transform().setLocalRotation(90);
    parent->transform().setLocalScale({2, 2, 0.5f});
    auto* child = e.createObject("c", parent);
    child->transform().setLocalPosition({1, 0, -4});
    child->transform().setPlanePosition({5, 1});
    // The depth comes from the unchanged local z: 3 + -4 * 0.5 = 1.
    expectNear(child->transform().position(), {5, 1, 1});
    expectNear(child->transform().localPosition(), {0, -2, -4});
}

TEST(Transform, ReparentingKeepsWorldPlacementUnlessAsked) {
    engine::Engine e;
    auto* a = e.createObject("a");
    a->transform().setLocalPosition({3, 0, 0});
    a->transform().setLocalRotation(45);
    auto* b = e.createObject("b");
    b->transform().setLocalPosition({0, 2, 0});
    // By default the world placement stays, so b's local rotation has to make up for a's 45
    // degrees.
    b->setParent(a);
    expectNear(b->transform().position(), {0, 2, 0});
    EXPECT_NEAR(b->transform().rotation(), 0, 1e-4);
    a->transform().rotate(90);  // b turns with a about a's position: (3,0) + R90(-3, 2)
    // The offset (-3, 2) turned by 90 degrees is (-2, -3); added to (3, 0) it gives (1, -3).
    expectNear(b->transform().position(), {1, -3, 0});
    auto* c = e.createObject("c");
    c->transform().setLocalPosition({1, 1, 0});
    // With false the local values stay as they are and the world placement changes instead.
    c->setParent(a, false);
    expectNear(c->transform().localPosition(), {1, 1, 0});
}

TEST(Transform, AnObjectCannotBecomeItsOwnAncestor) {
    engine::Engine e;
    auto* a = e.createObject("a");
    auto* b = e.createObject("b", a);
    auto* c = e.createObject("c", b);
    // This would close a loop, since c is already below a; the call is ignored and both parents
    // stay as they were.
    a->setParent(c);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(c->parent(), b);
    // A path names one child per level, separated by slashes; a missing part gives null.
    EXPECT_EQ(a->findChild("b/c"), c);
    EXPECT_EQ(a->findChild("b/x"), nullptr);
}

namespace {
// The name becomes part of the test's name, so it must be unique in the suite and made of letters,
// digits or underscores.
struct StampCase {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*change)(engine::GameObject& child);
};
}  // namespace

class TransformStamps : public ::testing::TestWithParam<StampCase> {};

// Whoever places things from transforms (the physics world) skips what has not changed: each
// kind of change must show in the changed object's stamp and in its parents' stamps of what
// lies below them, never in what lies below the changed object itself.
TEST_P(TransformStamps, AChangeShowsInItsOwnStampAndAsAChangeBelowEveryParent) {
    engine::Engine e;
    auto* root = e.createObject("root");
    auto* parent = e.createObject("parent", root);
    auto* child = e.createObject("child", parent);
    auto* grandchild = e.createObject("grandchild", child);
    // Taken after the tree is built, so that stamps given out during creation do not count as
    // changes.
    const std::uint64_t before = engine::Transform::lastChangeStamp();
    GetParam().change(*child);
    EXPECT_GT(child->transform().changeStamp(), before);
    EXPECT_GT(parent->transform().descendantChangeStamp(), before);
    EXPECT_GT(root->transform().descendantChangeStamp(), before);
    // The child's descendants kept their own local values, so neither this stamp nor the
    // grandchild's may move, even though their world placement did.
    EXPECT_LE(child->transform().descendantChangeStamp(), before);
    EXPECT_LE(grandchild->transform().changeStamp(), before);
    EXPECT_LE(parent->transform().changeStamp(), before);
}

// The layer is listed with the placements because setting it on the object must also renew its
// transform's stamp.
INSTANTIATE_TEST_SUITE_P(
    Cases, TransformStamps,
    ::testing::Values(StampCase{"LocalPosition",
                                [](engine::GameObject& c) {
                                    c.transform().setLocalPosition({1, 2, 3});
                                }},
                      StampCase{"Turn", [](engine::GameObject& c) { c.transform().rotate(5); }},
                      StampCase{"LocalScale",
                                [](engine::GameObject& c) {
                                    c.transform().setLocalScale({2, 2, 1});
                                }},
                      StampCase{"WorldPosition",
                                [](engine::GameObject& c) {
                                    c.transform().setPosition({4, 0, 0});
                                }},
                      StampCase{"WorldRotation",
                                [](engine::GameObject& c) { c.transform().setRotation(30); }},
                      StampCase{"Layer", [](engine::GameObject& c) { c.setLayer(4); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Transform, ANewParentIsAChangeBelowTheOldParentsAndTheNewOnes) {
    engine::Engine e;
    auto* before = e.createObject("before");
    auto* after = e.createObject("after");
    auto* child = e.createObject("child", before);
    const std::uint64_t stamp = engine::Transform::lastChangeStamp();
    // Both parents need a new stamp: the old one has lost something below it and the new one has
    // gained it. Whoever skips unchanged branches would otherwise miss one side of the move.
    child->setParent(after);
    EXPECT_GT(child->transform().changeStamp(), stamp);
    EXPECT_GT(before->transform().descendantChangeStamp(), stamp);
    EXPECT_GT(after->transform().descendantChangeStamp(), stamp);
}
