/*
 * Drives the pointer controls through injected mouse events and engine frames, then checks what a
 * user would notice: clicks, colours, values and scrolled content. Each test builds its elements
 * on the fixture's canvas and presses them with click or drag, which tick the engine themselves,
 * so the effects can be read straight afterwards. The screen and the canvas have the same size, so
 * expected values follow from the pointer coordinates by plain arithmetic. Listeners append to a
 * list or raise a counter, which shows missing notifications as well as surplus ones.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/VerticalLayout.h"
#include "tests/ui/UiFixture.h"

using namespace engine;
using ui_test::UiFixture;

namespace {

class Controls : public UiFixture {
protected:
    // A 100 × 100 button at the centre of the screen (270, 480).
    Button* button(GameObject* parent = nullptr) {
        auto* rt = element("button", {0.5f, 0.5f}, {0, 0}, {100, 100}, parent);
        auto* img = rt->gameObject().addComponent<UiImage>("white");
        auto* b = rt->gameObject().addComponent<Button>();
        // The tint test reads the colour through targetGraphic, so it has to point at the image on
        // this same object.
        b->targetGraphic = img;
        b->onClick.add([this] { ++clicks; });
        return b;
    }
    int clicks = 0;
};

}  // namespace

TEST_F(Controls, AButtonClicksOnAPressAndReleaseOverIt) {
    button();
    click({270, 480});
    EXPECT_EQ(clicks, 1);
    // The button spans 220 to 320 across and 430 to 530 up, so this press misses it and the
    // running total must stay at 1.
    click({10, 10});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, ReleasingOutsideOrADisabledButtonGivesNoClick) {
    Button* b = button();
    // The press lands on the button but the release does not, and a click needs both.
    drag({270, 480}, {500, 900});
    EXPECT_EQ(clicks, 0);
    b->interactable = false;
    click({270, 480});
    EXPECT_EQ(clicks, 0);
}

TEST_F(Controls, AGroupThatBlocksThePointerMakesTheButtonDeaf) {
    auto* panel = element("panel", {0.5f, 0.5f}, {0, 0}, {300, 300});
    auto* group = panel->gameObject().addComponent<CanvasGroup>();
    button(&panel->gameObject());
    group->interactable = false;
    click({270, 480});
    EXPECT_EQ(clicks, 0);
    // The blocked group also stops counting as interface under the pointer, although its button is
    // still there.
    EXPECT_FALSE(Canvas::pointerOverInterface(e, {270, 480}));
    group->interactable = true;
    click({270, 480});
    // A total of 1 also shows that the press made while the group was blocked was not kept for
    // later.
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(Canvas::pointerOverInterface(e, {270, 480}));
}

TEST_F(Controls, ThePressedButtonIsTintedAndGetsItsColourBack) {
    Button* b = button();
    // Copied by value, because the press changes the colour in the graphic itself.
    Color before = b->targetGraphic->color;
    e.input().inject({InputEvent::Type::MouseDown, 0, {270, 480}});
    // The mouse stays down over this frame. The click helper would not do here, since it also
    // releases before it returns.
    e.tick(ui_test::kFrame);
    EXPECT_LT(b->targetGraphic->color.r, before.r);
    e.input().inject({InputEvent::Type::MouseUp, 0, {270, 480}});
    e.tick(ui_test::kFrame);
    EXPECT_EQ(b->targetGraphic->color, before);
}

TEST_F(Controls, AToggleFlipsAndShowsItsCheckmark) {
    auto* rt = element("toggle", {0.5f, 0.5f}, {0, 0}, {100, 100});
    rt->gameObject().addComponent<UiImage>("white");
    auto* t = rt->gameObject().addComponent<Toggle>();
    GameObject* mark = e.createObject("mark", &rt->gameObject());
    t->checkmark = mark;
    std::vector<bool> heard;
    t->onValueChanged.add([&](bool on) { heard.push_back(on); });
    // The test never hides the mark itself: after one frame it must match the toggle's off state.
    e.tick(ui_test::kFrame);
    EXPECT_FALSE(mark->activeSelf());
    click({270, 480});
    EXPECT_TRUE(t->isOn());
    EXPECT_TRUE(mark->activeSelf());
    // With false as the second argument the value changes without a notification, so heard keeps
    // only the entry from the click.
    t->setIsOn(false, false);
    t->setIsOn(false);  // no change: nobody hears
    EXPECT_EQ(heard, (std::vector<bool>{true}));
}

TEST_F(Controls, ASliderTakesTheValueUnderThePointerWithinItsRange) {
    auto* rt = element("slider", {0.5f, 0.5f}, {0, 0}, {200, 40});
    rt->gameObject().addComponent<UiImage>("white");
    auto* s = rt->gameObject().addComponent<Slider>();
    s->minValue = 0;
    s->maxValue = 10;
    s->wholeNumbers = true;
    auto* fillRt = element("fill", {0.5f, 0.5f}, {0, 0}, {200, 40}, &rt->gameObject());
    s->fill = fillRt->gameObject().addComponent<UiImage>("white");
    std::vector<float> heard;
    s->onValueChanged.add([&](float v) { heard.push_back(v); });
    // The slider spans x 170 to 370. Pressing at 220 gives (220 - 170) / 200 × 10 = 2.5, and 430
    // lies past the end, so the value stops at 10. The release at that same point adds no third
    // entry.
    drag({170 + 50, 480}, {170 + 260, 480});        // a quarter, then past the right end
    EXPECT_EQ(heard, (std::vector<float>{3, 10}));  // 2.5 rounds away from zero
    EXPECT_FLOAT_EQ(s->fill->fillAmount, 1);
    // NaN compares false with every number, so a plain range clamp would let it through. It has to
    // end as 0, the minimum here.
    s->setValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(s->value(), 0);
}

TEST_F(Controls, AScrollViewDragsItsContentWithinItsEnds) {
    auto* viewport = element("viewport", {0.5f, 0.5f}, {0, 0}, {200, 300});
    viewport->gameObject().addComponent<UiImage>("white");
    auto* scroll = viewport->gameObject().addComponent<ScrollView>();
    auto* content = element("content", {0, 1}, {0, 0}, {0, 0}, &viewport->gameObject());
    // The anchors span the viewport's width, and the pivot at the top keeps the upper edge in
    // place while the layout grows the height downwards.
    content->anchorMax = {1, 1};
    content->pivot = {0.5f, 1};
    auto* layout = content->gameObject().addComponent<VerticalLayout>();
    layout->fitHeight = true;
    for (int i = 0; i < 10; ++i)
        element("row", {0, 0}, {0, 0}, {0, 100}, &content->gameObject());
    // Run by hand because no frame has passed yet. The ten rows make the content 1000 high, and
    // 1000 - 300 of viewport leaves 700 to scroll.
    layout->layout();
    scroll->content = content;
    EXPECT_FLOAT_EQ(scroll->maxScroll(), 700);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    drag({270, 400}, {270, 550});
    EXPECT_FLOAT_EQ(scroll->contentPosition(), 150);
    // From 150 this drag would lead to 1750, so the position is held at 700. The normalized
    // position runs the other way: 1 at the top, 0 at the end.
    drag({270, 350}, {270, 1950});
    EXPECT_FLOAT_EQ(scroll->contentPosition(), 700);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
    scroll->setVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(scroll->contentPosition(), 350);
}

TEST_F(Controls, AScrollViewTellsEachMoveOfItsContentOnce) {
    auto* viewport = element("viewport", {0.5f, 0.5f}, {0, 0}, {200, 300});
    viewport->gameObject().addComponent<UiImage>("white");
    auto* scroll = viewport->gameObject().addComponent<ScrollView>();
    auto* content = element("content", {0.5f, 1}, {0, 0}, {200, 600}, &viewport->gameObject());
    content->pivot = {0.5f, 1};
    scroll->content = content;
    std::vector<float> heard;
    scroll->onValueChanged.add([&](float v) { heard.push_back(v); });
    e.tick(ui_test::kFrame);  // the content's height is news
    // The content is 600 high in a viewport of 300, so 300 can be scrolled: moving 75 gives 1 - 75
    // / 300 = 0.75.
    drag({270, 400}, {270, 475});
    e.tick(ui_test::kFrame);
    content->anchoredPosition.y = 300;  // moved by code: heard after the frame's updates
    // Writing the field tells nobody by itself; the next frame finds the change. The frame after
    // that must stay silent, as nothing moved.
    EXPECT_EQ(heard.size(), 2u);
    e.tick(ui_test::kFrame);
    e.tick(ui_test::kFrame);
    EXPECT_EQ(heard, (std::vector<float>{1, 0.75f, 0}));
}

TEST_F(Controls, ADragStartedOnAButtonInsideAScrollViewScrollsInsteadOfClicking) {
    auto* viewport = element("viewport", {0.5f, 0.5f}, {0, 0}, {300, 300});
    auto* scroll = viewport->gameObject().addComponent<ScrollView>();
    auto* content = element("content", {0.5f, 1}, {0, 0}, {300, 900}, &viewport->gameObject());
    content->pivot = {0.5f, 1};
    scroll->content = content;
    // The button fills the first 300 units of the content, so both press and release fall on it.
    // The missing click is therefore due to the drag, not to a release outside.
    auto* rt = element("button", {0.5f, 1}, {0, -150}, {300, 300}, &content->gameObject());
    rt->gameObject().addComponent<UiImage>("white");
    rt->gameObject().addComponent<Button>()->onClick.add([this] { ++clicks; });
    drag({270, 480}, {270, 580});
    EXPECT_EQ(clicks, 0);
    EXPECT_FLOAT_EQ(scroll->contentPosition(), 100);  // the content follows the whole drag
}

TEST_F(Controls, ACanvasDrawnAboveTakesThePressFromTheButtonsUnderIt) {
    button();
    GameObject* over = e.createObject("Dialog");
    auto* top = over->addComponent<Canvas>();
    top->sortingOrder = canvas->sortingOrder + 1;
    GameObject* dim = e.createObject("dim", over);
    dim->addComponent<RectTransform>()->stretch();
    // This image has no button, yet it takes the press: a graphic alone is enough to cover what
    // lies below.
    dim->addComponent<UiImage>("white");
    click({270, 480});
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(canvas->coveredAt({270, 480}));
    // A canvas under this one, or one whose graphic lets the pointer through, does not cover.
    EXPECT_FALSE(top->coveredAt({270, 480}));
    dim->getComponent<UiImage>()->raycastTarget = false;
    click({270, 480});
    EXPECT_EQ(clicks, 1);
}
