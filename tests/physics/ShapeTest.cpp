/*
 * Checks how box, polygon and circle colliders turn their settings and their object's scale into
 * what Box2D simulates. The tests build an object, change its size, points or scale, run the world
 * for some steps and then look at point queries, logged contacts or the body's motion. One table
 * feeds outlines to the polygon collider and compares its points before and after. The last tests
 * drive scales to zero, NaN and infinity, where mass and simulation must stay usable.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "tests/physics/PhysicsFixture.h"

namespace physics_test {

using engine::BoxCollider2D;
using engine::PolygonCollider2D;

class ShapeTest : public PhysicsTest {
protected:
    // Places the object before attaching anything, so no component starts out at another spot. The
    // collider comes back with its default size, which the caller may change before the first
    // step.
    template <typename Shape>
    Shape* shaped(const std::string& name, Vec2 position, BodyType type) {
        GameObject* o = engine.createObject(name);
        o->transform().setPosition(Vec3{position});
        o->addComponent<Rigidbody2D>()->setBodyType(type);
        o->addComponent<EventLog>(journal);
        return o->addComponent<Shape>();
    }
};

TEST_F(ShapeTest, ABoxFollowsTheScaleOnEachAxis) {
    auto* box = shaped<BoxCollider2D>("Longdock", {0, 0}, BodyType::Static);
    box->setSize({2, 1});
    box->gameObject().transform().setLocalScale({1, 3, 1});
    steps(1);
    // The half extents are 2 / 2 * 1 = 1 in x and 1 / 2 * 3 = 1.5 in y. The first point lies
    // within both; the other two each pass one limit, so a scale applied to the wrong axis would
    // show.
    EXPECT_EQ(world.overlapPoint({0.9f, 1.4f}), box);
    EXPECT_EQ(world.overlapPoint({1.1f, 0}), nullptr);
    EXPECT_EQ(world.overlapPoint({0, 1.6f}), nullptr);
}

TEST_F(ShapeTest, ABodyLandsOnABoxAndBothHearIt) {
    auto* box = shaped<BoxCollider2D>("SquareDock", {0, 0}, BodyType::Static);
    box->setSize({4, 1});
    GameObject* b = ball("b", {1, 4});
    body(b)->setVelocity({0, -5});
    steps(60);
    EXPECT_EQ(count("b:enter:SquareDock"), 1);
    EXPECT_EQ(count("SquareDock:enter:b"), 1);
    // The box's top is at 0.5 and the ball's radius is 0.5, so it rests at 1. Falling 3 units at 5
    // per second takes about 30 of the 60 steps.
    EXPECT_NEAR(b->transform().position().y, 1, 0.02f);
}

TEST_F(ShapeTest, ATriangleIsATriangle) {
    auto* tri = shaped<PolygonCollider2D>("TriangleDock", {0, 0}, BodyType::Static);
    ASSERT_TRUE(tri->setPoints({{-1, 0}, {1, 0}, {0, 2}}));
    steps(1);
    EXPECT_EQ(world.overlapPoint({0, 1}), tri);
    // This point is inside the triangle's bounding box but outside its slanted edge: at height 1.5
    // the triangle reaches only 0.25 to either side.
    EXPECT_EQ(world.overlapPoint({0.8f, 1.5f}), nullptr);
}

struct PolygonCase {
    const char* name;
    std::vector<Vec2> points;
    bool accepted;
};

class PolygonPoints : public PhysicsTest, public ::testing::WithParamInterface<PolygonCase> {};

TEST_P(PolygonPoints, OnlyPolygonsBox2DCanTakeAreAccepted) {
    GameObject* o = engine.createObject("p");
    o->addComponent<Rigidbody2D>();
    auto* poly = o->addComponent<PolygonCollider2D>();
    const auto before = poly->points();
    EXPECT_EQ(poly->setPoints(GetParam().points), GetParam().accepted);
    // A refused outline must leave the old points in place. An accepted one must change them, so a
    // new accepted case has to differ from the collider's default outline.
    EXPECT_EQ(poly->points() == before, !GetParam().accepted);
    steps(2);
    EXPECT_TRUE(poly->simulated());
}

std::vector<Vec2> ring(int corners) {
    std::vector<Vec2> out;
    for (int i = 0; i < corners; ++i)
        out.push_back(Vec2{1, 0}.rotated(360.0f * i / corners));
    return out;
}

// Box2D polygons have at most eight corners, so eight pass and nine fail. The limit is on the
// hull: six points with two inside the square are fine. The refused cases enclose no usable area
// or hold a NaN.
INSTANTIATE_TEST_SUITE_P(
    Cases, PolygonPoints,
    ::testing::Values(PolygonCase{"Triangle", {{0, 0}, {1, 0}, {0, 1}}, true},
                      PolygonCase{"Octagon", ring(8), true},
                      PolygonCase{"NineCorners", ring(9), false},
                      PolygonCase{"InnerPointsIgnored",
                                  {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {1, 1}, {1, 0.5f}},
                                  true},
                      PolygonCase{"TwoPoints", {{0, 0}, {1, 0}}, false},
                      PolygonCase{"Collinear", {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, false},
                      PolygonCase{"Duplicates", {{0, 0}, {0, 0}, {1e-4f, 0}}, false},
                      PolygonCase{"NotFinite", {{0, 0}, {1, 0}, {NAN, 1}}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShapeTest, DynamicShapesShrunkToNothingNeverUpsetBox2D) {
    auto* box = shaped<BoxCollider2D>("box", {0, 0}, BodyType::Dynamic);
    auto* poly = shaped<PolygonCollider2D>("poly", {3, 0}, BodyType::Dynamic);
    auto* circle = shaped<CircleCollider2D>("circle", {6, 0}, BodyType::Dynamic);
    for (float s = 1; s >= 0; s -= 0.1f) {
        for (engine::Collider2D* c :
             {static_cast<engine::Collider2D*>(box), static_cast<engine::Collider2D*>(poly),
              static_cast<engine::Collider2D*>(circle)})
            c->gameObject().transform().setLocalScale({s, s, 1});
        steps(1);
    }
    // Repeated subtraction of 0.1f need not land on exactly 0, so the zero scale is set outright
    // here.
    for (engine::Collider2D* c :
         {static_cast<engine::Collider2D*>(box), static_cast<engine::Collider2D*>(poly),
          static_cast<engine::Collider2D*>(circle)})
        c->gameObject().transform().setLocalScale({0, 0, 1});
    steps(3);
    body(&box->gameObject())->addForce({1, 0});
    steps(1);
    EXPECT_TRUE(box->simulated());
    EXPECT_GT(body(&box->gameObject())->velocity().x, 0);
}

}  // namespace physics_test

namespace physics_test {

TEST_F(ShapeTest, AnOffCentreShapeShrunkToAlmostNothingKeepsItsMassSound) {
    auto* circle = shaped<CircleCollider2D>("c", {0, 0}, BodyType::Dynamic);
    // The offset puts the centre of mass away from the body's origin, so scaling moves it as well
    // as shrinking the shape.
    circle->setOffset({1, 0});
    Rigidbody2D* rb = body(&circle->gameObject());
    rb->setMass(2);
    for (float s : {1.0f, 1e-2f, 1e-4f, 1e-6f, 0.0f}) {
        circle->gameObject().transform().setLocalScale({s, s, 1});
        steps(1);
        rb->addForce({0, 2});
        rb->setAngularVelocity(30);
        steps(1);
        EXPECT_TRUE(std::isfinite(rb->rotation()));
    }
    rb->setVelocity({0, 0});
    rb->addForce({4, 0});
    steps(1);
    // Force times step over mass: 4 * 0.02 / 2 = 0.04. A mass that had fallen back to 1 would give
    // 0.08.
    EXPECT_NEAR(rb->velocity().x, 4 * kStep / 2, 1e-5) << "the mass is still 2";
}

TEST_F(ShapeTest, ANonFiniteScaleDoesNotReachBox2D) {
    auto* circle = shaped<CircleCollider2D>("c", {0, 0}, BodyType::Dynamic);
    circle->gameObject().transform().setLocalScale({NAN, 1, 1});
    steps(2);
    auto* late = engine.createObject("late");
    // The scale is set before the collider is added, so this covers creating a shape at a bad
    // scale, while the circle above covers changing an existing one.
    late->transform().setLocalScale({INFINITY, 1, 1});
    late->addComponent<CircleCollider2D>();
    steps(2);
    EXPECT_TRUE(late->getComponent<CircleCollider2D>()->simulated());
}

}  // namespace physics_test
