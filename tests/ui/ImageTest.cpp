#include "engine/render/SpriteLibrary.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "tests/ui/UiFixture.h"

using namespace engine;
using ui_test::UiFixture;

namespace {

class ImageTest : public UiFixture {
protected:
    UiImage* image(Vec2 size = {100, 100}) {
        auto* rt = element("img", {0, 0}, {0, 0}, size);
        rt->pivot = {0, 0};  // lower left at the canvas origin: window (0, 960)
        return rt->gameObject().addComponent<UiImage>("white");
    }
    // The result refers into the draw list, so read it before the next tick fills the list again.
    // The count is checked with EXPECT_EQ because the ASSERT macros cannot be used in a function
    // that returns a value.
    const DrawItem& onlyItem() {
        e.tick(ui_test::kFrame);
        EXPECT_EQ(render.drawList().size(), 1u);
        return render.drawList().items().at(0);
    }
};

}  // namespace

TEST_F(ImageTest, HorizontalFillDrawsThatShareFromTheLeftOrTheRight) {
    UiImage* img = image();
    img->type = UiImage::Type::Filled;
    img->fillAmount = 0.25f;
    const DrawItem& left = onlyItem();
    EXPECT_FLOAT_EQ(left.vertices[0].position.x, 0);
    EXPECT_FLOAT_EQ(left.vertices[1].position.x, 25);
    // The texture is cut to the same share as the shape, so a partly filled image is cropped and
    // not squeezed.
    EXPECT_FLOAT_EQ(left.vertices[1].uv.x, 0.25f);
    img->fillReversed = true;
    const DrawItem& right = onlyItem();
    EXPECT_FLOAT_EQ(right.vertices[0].position.x, 75);
    EXPECT_FLOAT_EQ(right.vertices[0].uv.x, 0.75f);
}

TEST_F(ImageTest, FillOutsideZeroToOneIsClampedAndEmptyDrawsNothing) {
    UiImage* img = image();
    img->type = UiImage::Type::Filled;
    img->fillAmount = 3;
    EXPECT_FLOAT_EQ(onlyItem().vertices[1].position.x, 100);
    img->fillAmount = -1;
    // A fill of -1 counts as 0. onlyItem would not do here, since it expects exactly one item.
    e.tick(ui_test::kFrame);
    EXPECT_EQ(render.drawList().size(), 0u);
}

TEST_F(ImageTest, RadialFillSweepsClockwiseFromTheTop) {
    UiImage* img = image();
    img->type = UiImage::Type::Filled;
    img->fillMethod = UiImage::FillMethod::Radial360;
    img->fillAmount = 0.25f;
    const DrawItem& item = onlyItem();
    // A fan from the centre (50, 910): first edge point straight up, last straight right.
    EXPECT_EQ(item.vertices[0].position, (Vec2{50, 910}));
    // Up means a smaller y in the window: 910 - 50 = 860 is the middle of the top edge, and (100,
    // 910) the middle of the right edge.
    Vec2 first = item.vertices[1].position, last = item.vertices.back().position;
    EXPECT_NEAR(first.x, 50, 1e-3);
    EXPECT_NEAR(first.y, 860, 1e-3);
    EXPECT_NEAR(last.x, 100, 1e-3);
    EXPECT_NEAR(last.y, 910, 1e-3);
    // Every vertex stays on the right half: a quarter never reaches the left.
    for (const auto& v : item.vertices)
        EXPECT_GE(v.position.x, 50 - 1e-3);
    EXPECT_EQ(item.indices.size() % 3, 0u);
}

TEST_F(ImageTest, SlicedImageKeepsItsCornersAtTheBorderWidth) {
    UiImage* img = image({200, 100});
    img->sprite = "panel";
    img->type = UiImage::Type::Sliced;
    img->sliceBorder = 20;
    SpriteLibrary lib;
    Sprite s;
    s.name = "panel";
    s.image = engine::Image(40, 40);
    // The sprite's own border sets the texture cut, 10 / 40 = 0.25, while sliceBorder sets the
    // drawn corner width of 20 units.
    s.border = 10;
    lib.add(s);
    render.setSprites(&lib);
    e.tick(ui_test::kFrame);
    // Three columns by three rows of pieces. The test stops here on a wrong count, before
    // items()[0] is read.
    ASSERT_EQ(render.drawList().size(), 9u);
    const DrawItem& corner = render.drawList().items()[0];  // top left
    EXPECT_FLOAT_EQ(corner.vertices[1].position.x - corner.vertices[0].position.x, 20);
    EXPECT_FLOAT_EQ(corner.vertices[1].uv.x, 0.25f);
    // lib is a local and render outlives it, so the pointer is withdrawn before lib is destroyed.
    render.setSprites(nullptr);
}

TEST_F(ImageTest, AnOutlineIsDrawnAroundTheRectangleUnderThePicture) {
    UiImage* img = image({200, 100});
    img->color = Color{0, 0, 1, 1};
    img->outlineWidth = 4;
    img->outlineColor = Color{1, 0, 0, 1};
    e.tick(ui_test::kFrame);
    ASSERT_EQ(render.drawList().size(), 2u);
    const DrawItem& frame = render.drawList().items()[0];
    const DrawItem& face = render.drawList().items()[1];
    EXPECT_EQ(frame.vertices[0].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(face.vertices[0].color, (Color{0, 0, 1, 1}));
    // Window coordinates: the picture spans x 0..200 and y 860..960.
    EXPECT_FLOAT_EQ(frame.vertices[0].position.x, -4);
    EXPECT_FLOAT_EQ(frame.vertices[1].position.x, 204);
    EXPECT_FLOAT_EQ(face.vertices[0].position.x, 0);
    EXPECT_FLOAT_EQ(face.vertices[1].position.x, 200);
    img->outlineWidth = 0;
    EXPECT_EQ(onlyItem().vertices[0].color, (Color{0, 0, 1, 1}));
}

TEST_F(ImageTest, TextSitsInItsRectangleByAlignmentAndScalesWithTheWindow) {
    auto* rt = element("label", {0.5f, 0.5f}, {0, 0}, {200, 50});
    auto* text = rt->gameObject().addComponent<UiText>("<b>Score</b>", 40);
    text->alignment = TextAlign::Left;
    const DrawItem& item = onlyItem();
    EXPECT_EQ(item.kind, DrawItem::Kind::Text);
    // The origin is the middle of the left edge, 270 - 200 / 2 = 170, and the pivot lets the text
    // run to the right from there.
    EXPECT_EQ(item.origin, (Vec2{170, 480}));
    EXPECT_EQ(item.pivot, (Vec2{0, 0.5f}));
    EXPECT_FLOAT_EQ(item.fontPixels, 40);
    // Half the window gives a canvas scale of 0.5, so 40 units of font become 20 pixels.
    e.input().setScreenSize({270, 480});
    e.tick(ui_test::kFrame);
    EXPECT_FLOAT_EQ(render.drawList().items()[0].fontPixels, 20);
}
