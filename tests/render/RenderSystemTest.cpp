/*
 * Checks how RenderSystem turns the scene into a draw list during a tick. It finds what the main
 * camera sees, reports objects that come into view and, unless list building is off, adds sprites
 * and texts as items in window pixels, sorted for drawing. The fixture's window of 100 × 100 and
 * camera size of 5 give 10 pixels per unit, with the world origin at pixel (50, 50). World y runs
 * up and window y down, which explains the signs in the expected numbers.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Engine.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Counts the calls made to a component that sits on the same object as a renderer.
struct VisibleCounter : Component {
    int count = 0;
    void onBecameVisible() override { ++count; }
};

class RenderSystemTest : public testing::Test {
protected:
    void SetUp() override {
        e.input().setScreenSize({100, 100});
        e.createObject("camera")->addComponent<Camera>()->orthographicSize = 5;
        e.addSystem(&system);
    }
    // Members are destroyed in reverse order, so the system goes before the engine. Removing it
    // first keeps the engine from holding a pointer to a destroyed system.
    void TearDown() override { e.removeSystem(&system); }

    // The name serves both the object and its sprite, so a test can read the drawing order from
    // the items.
    SpriteRenderer* sprite(const char* name, Vec3 at, int order = 0) {
        GameObject* o = e.createObject(name);
        o->transform().setPosition(at);
        return o->addComponent<SpriteRenderer>(name, Color::white(), order);
    }

    Engine e;
    RenderSystem system;
};

}  // namespace

TEST_F(RenderSystemTest, DrawsBySortingOrderThenFarthestFirstThenEnableOrder) {
    sprite("near", {0, 0, -1});
    sprite("far", {0, 0, 2});
    // Has the largest z, which would put it first, but its sorting order of 3 places it after the
    // others.
    sprite("top", {0, 0, 5}, 3);
    sprite("near2", {0, 0, -1});
    e.tick(kFrame);
    std::vector<std::string> order;
    // The two sprites at z -1 tie on sorting order and depth, so the one enabled first is drawn
    // first.
    for (const auto& item : system.drawList().items())
        order.push_back(item.sprite);
    EXPECT_EQ(order, (std::vector<std::string>{"far", "near", "near2", "top"}));
}

TEST_F(RenderSystemTest, BecameVisibleFiresOnceOnEachEntryIntoView) {
    SpriteRenderer* s = sprite("disc", {0, 0, 0});
    auto* counter = s->gameObject().addComponent<VisibleCounter>();
    e.tick(kFrame);
    // A second tick with the object still in view must not report it again; only leaving and
    // coming back does.
    e.tick(kFrame);
    EXPECT_EQ(counter->count, 1);
    s->transform().setPosition({50, 0, 0});  // far outside the 10 × 10 view
    e.tick(kFrame);
    EXPECT_FALSE(s->isVisible());
    EXPECT_EQ(system.drawList().size(), 0u);
    s->transform().setPosition({0, 0, 0});
    e.tick(kFrame);
    EXPECT_EQ(counter->count, 2);
}

TEST_F(RenderSystemTest, HeadlessModeComputesVisibilityWithoutBuildingTheList) {
    system.setBuildDrawList(false);
    SpriteRenderer* s = sprite("disc", {0, 0, 0});
    e.tick(kFrame);
    // Visibility is worked out even without a list, so code that waits for an object to appear
    // still works.
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(system.drawList().size(), 0u);
}

TEST_F(RenderSystemTest, SpriteCornersFollowTurnAndScaleInWindowPixels) {
    SpriteRenderer* s = sprite("disc", {1, 0, 0});
    // Makes the one-unit disc 2 wide and 1 high, so its corners lie 1 and 0.5 from the centre
    // before the turn.
    s->transform().setLocalScale({2, 1, 1});
    s->transform().setLocalRotation(90);
    e.tick(kFrame);
    ASSERT_EQ(system.drawList().size(), 1u);
    const auto& v = system.drawList().items()[0].vertices;
    // 10 px per unit; centre at window (60, 50). Turned a quarter: the long side runs up.
    // Top left corner (-1, 0.5) turned 90 degrees is (-0.5, -1) from the centre.
    EXPECT_NEAR(v[0].position.x, 55, 1e-3);
    EXPECT_NEAR(v[0].position.y, 60, 1e-3);
    // The corner opposite to v[0]: (0.5, 1) from the centre, so 5 pixels right and 10 up.
    EXPECT_NEAR(v[2].position.x, 65, 1e-3);
    EXPECT_NEAR(v[2].position.y, 40, 1e-3);
}

TEST_F(RenderSystemTest, TransparentSpritesAndEmptyTextsAddNothing) {
    // Fully transparent, so drawing it would change nothing.
    sprite("ghost", {0, 0, 0})->color = Color::clear();
    e.createObject("text")->addComponent<TextMesh>("");
    e.tick(kFrame);
    EXPECT_EQ(system.drawList().size(), 0u);
}

TEST_F(RenderSystemTest, WorldTextBecomesATextItemAtItsObjectWithRichRuns) {
    GameObject* o = e.createObject("number");
    o->transform().setPosition({0, 2, 0});
    auto* t = o->addComponent<TextMesh>("<b>7</b> left", 1.0f);
    t->outlineWidth = 0.1f;
    e.tick(kFrame);
    ASSERT_EQ(system.drawList().size(), 1u);
    const DrawItem& item = system.drawList().items()[0];
    EXPECT_EQ(item.kind, DrawItem::Kind::Text);
    // Text sizes are in world units: a size of 1 becomes 10 pixels, and the outline of 0.1 becomes
    // 1. The object at y = 2 lands at 50 - 20 = 30.
    EXPECT_FLOAT_EQ(item.fontPixels, 10);
    EXPECT_FLOAT_EQ(item.origin.y, 30);
    EXPECT_FLOAT_EQ(item.outlinePixels, 1);
    // The bold tag splits the text into two runs, and the space stays with the second.
    ASSERT_EQ(item.runs.size(), 2u);
    EXPECT_TRUE(item.runs[0].bold);
    EXPECT_EQ(item.runs[1].text, " left");
}

TEST_F(RenderSystemTest, BackgroundComesFromTheMainCamera) {
    Camera::main(e)->backgroundColor = Color{0.1f, 0.2f, 0.3f, 1};
    e.tick(kFrame);
    EXPECT_EQ(system.drawList().background(), (Color{0.1f, 0.2f, 0.3f, 1}));
}

TEST_F(RenderSystemTest, AnUprightTextIgnoresItsObjectsTurnAndAPlainOneFollowsIt) {
    GameObject* board = e.createObject("board");
    // Both texts are children of the board and take over its turn, so the 0 below comes from
    // keepUpright alone.
    board->transform().setRotation(135);
    for (bool upright : {false, true}) {
        GameObject* o = e.createObject(upright ? "upright" : "plain", board);
        o->addComponent<TextMesh>("3", 1.0f)->keepUpright = upright;
    }
    e.tick(kFrame);
    ASSERT_EQ(system.drawList().size(), 2u);
    EXPECT_FLOAT_EQ(system.drawList().items()[0].rotation, 135);  // in the order enabled
    EXPECT_FLOAT_EQ(system.drawList().items()[1].rotation, 0);
}
