/*
 * Checks how rectangles are derived from anchors, parents, scale, layout and window size, and how
 * group opacity reaches the drawn colour. Rectangles are in canvas units, measured from the lower
 * left with y up. Most checks read the rectangle straight after a property is set, without a frame
 * in between; only the opacity test ticks, because it reads the draw list.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/VerticalLayout.h"
#include "tests/ui/UiFixture.h"

using namespace engine;
using ui_test::UiFixture;

namespace {

// One placement and the rectangle it must give on the 540 × 960 canvas, as x, y, width and height.
struct AnchorCase {
    Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    Rect expected;
};

class Anchors : public UiFixture, public testing::WithParamInterface<AnchorCase> {};

}  // namespace

TEST_P(Anchors, PlaceTheRectangleInsideTheParent) {
    auto c = GetParam();
    auto* rt = element("a", {0, 0}, {0, 0}, {0, 0});
    // These assignments replace what element set through place, which takes a single anchor and so
    // cannot describe a stretched rectangle.
    rt->anchorMin = c.anchorMin;
    rt->anchorMax = c.anchorMax;
    rt->pivot = c.pivot;
    rt->anchoredPosition = c.position;
    rt->sizeDelta = c.sizeDelta;
    EXPECT_EQ(rt->rect(), c.expected);
}

// sizeDelta is added to the span between the anchors, and the pivot lands at the anchor plus the
// position. In the second case the top right corner is at (540 - 10, 960 - 10), so the lower left
// is (530 - 80, 950 - 40) = (450, 910). In the third the width is 540 - 40 = 500.
INSTANTIATE_TEST_SUITE_P(
    Cases, Anchors,
    testing::Values(
        // Centred box.
        AnchorCase{
            {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {220, 455, 100, 50}},
        // Top right corner, pivot at its own top right, moved in by 10.
        AnchorCase{{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {80, 40}, {450, 910, 80, 40}},
        // Stretched across the top with 20 units of margin on each side.
        AnchorCase{{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {-40, 60}, {20, 900, 500, 60}},
        // Stretched over everything.
        AnchorCase{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 540, 960}}));

TEST_F(UiFixture, AWiderWindowWidensTheCanvasInsteadOfStretchingIt) {
    e.input().setScreenSize({1080, 960});
    EXPECT_FLOAT_EQ(canvas->scaleFor({1080, 960}), 1);
    // The scale stays 1, so the extra 540 pixels become extra canvas units. The corner below then
    // starts at 1080 - 50 = 1030.
    EXPECT_EQ(canvas->canvasRect(), (Rect{0, 0, 1080, 960}));
    auto* corner = element("corner", {1, 1}, {0, 0}, {50, 50});
    corner->pivot = {1, 1};
    EXPECT_EQ(corner->rect(), (Rect{1030, 910, 50, 50}));  // still at the right edge
    e.input().setScreenSize({270, 480});  // half size: everything half, same layout
    EXPECT_FLOAT_EQ(canvas->scaleFor({270, 480}), 0.5f);
    EXPECT_EQ(canvas->canvasRect(), (Rect{0, 0, 540, 960}));
}

TEST_F(UiFixture, ChildrenFollowTheirParentAndItsScaleAboutThePivot) {
    auto* panel = element("panel", {0.5f, 0.5f}, {0, 0}, {200, 200});
    auto* child = element("child", {0, 0}, {0, 0}, {20, 20}, &panel->gameObject());
    child->pivot = {0, 0};
    EXPECT_EQ(child->rect(), (Rect{170, 380, 20, 20}));
    panel->transform().setLocalScale({2, 2, 1});
    // The panel doubles about its centre (270, 480): the child's corner moves out.
    Vec2 p = child->toCanvas().apply({170, 380});
    EXPECT_NEAR(p.x, 70, 1e-3);
    EXPECT_NEAR(p.y, 280, 1e-3);
    EXPECT_TRUE(child->contains({100, 300}));
    // This point lies in the unscaled rectangle but outside the drawn one, so contains must go by
    // what is drawn.
    EXPECT_FALSE(child->contains({175, 385}));
}

TEST_F(UiFixture, WorldCornersGoRoundFromTheLowerLeftAsDrawn) {
    auto* panel = element("panel", {0.5f, 0.5f}, {0, 0}, {200, 100});
    // Each corner keeps its index when mirrored: the lower left at x 170 is drawn at 370. Doubling
    // the height about 480 gives 480 - 2 × 50 = 380 and 580.
    panel->transform().setLocalScale({-1, 2, 1});  // mirrored: the first corner is on the right
    auto c = panel->worldCorners();
    EXPECT_NEAR(c[0].x, 370, 1e-3);
    EXPECT_NEAR(c[0].y, 380, 1e-3);
    EXPECT_NEAR(c[1].y, 580, 1e-3);
    EXPECT_NEAR(c[2].x, 170, 1e-3);
    EXPECT_NEAR(c[2].y, 580, 1e-3);
    EXPECT_NEAR(c[3].x, 170, 1e-3);
    EXPECT_NEAR(c[3].y, 380, 1e-3);
}

TEST_F(UiFixture, VerticalLayoutStacksActiveChildrenAndFitsItsHeight) {
    auto* list = element("list", {0.5f, 1}, {0, 0}, {300, 0});
    // With the pivot at the top, the fitted height extends downwards and the upper edge stays at
    // 960.
    list->pivot = {0.5f, 1};
    auto* layout = list->gameObject().addComponent<VerticalLayout>();
    layout->paddingTop = 10;
    layout->paddingBottom = 5;
    layout->spacing = 4;
    layout->fitHeight = true;
    auto* a = element("a", {0, 0}, {0, 0}, {0, 30}, &list->gameObject());
    auto* hidden = element("h", {0, 0}, {0, 0}, {0, 99}, &list->gameObject());
    auto* b = element("b", {0, 0}, {0, 0}, {0, 20}, &list->gameObject());
    // The inactive child must add neither its 99 units nor a second gap of spacing.
    hidden->gameObject().setActive(false);
    layout->layout();
    EXPECT_FLOAT_EQ(list->rect().h, 10 + 30 + 4 + 20 + 5);
    EXPECT_FLOAT_EQ(a->rect().y + a->rect().h, 960 - 10);
    // b starts below the top padding, a and one gap: 960 - 10 - 30 - 4 = 916.
    EXPECT_FLOAT_EQ(b->rect().y + b->rect().h, 960 - 10 - 30 - 4);
    // The child was made with width 0, so the 300 comes from the layout, which widens it to the
    // list.
    EXPECT_FLOAT_EQ(b->rect().w, 300);
}

TEST_F(UiFixture, GroupOpacityMultipliesDownTheBranch) {
    auto* panel = element("panel", {0.5f, 0.5f}, {0, 0}, {100, 100});
    panel->gameObject().addComponent<CanvasGroup>()->alpha = 0.5f;
    auto* inner = element("inner", {0.5f, 0.5f}, {0, 0}, {50, 50}, &panel->gameObject());
    inner->gameObject().addComponent<CanvasGroup>()->alpha = 0.5f;
    auto* img = inner->gameObject().addComponent<UiImage>("white", Color{1, 0, 0, 0.8f});
    e.tick(ui_test::kFrame);
    ASSERT_EQ(render.drawList().size(), 1u);
    // The two groups and the image's own alpha multiply: 0.5 × 0.5 × 0.8 = 0.2.
    EXPECT_NEAR(render.drawList().items()[0].vertices[0].color.a, 0.2f, 1e-5);
    panel->gameObject().getComponent<CanvasGroup>()->alpha = 0;
    e.tick(ui_test::kFrame);
    // At opacity 0 the image is left out of the draw list instead of being drawn invisibly.
    EXPECT_EQ(render.drawList().size(), 0u);
    EXPECT_EQ(img->color.a, 0.8f);  // the image's own colour is untouched
}
