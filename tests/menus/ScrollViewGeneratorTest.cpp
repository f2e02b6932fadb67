/*
 * Checks a scrolling list that makes its rows over several frames, fades out those outside the
 * viewport and shows indicators at its ends. The fixture builds a viewport, a content object whose
 * height follows its rows, and a list wired to both. Scroll events reach the list through a
 * listener on the scroll view, which then updates row alphas and indicators. The expected values
 * follow from rows 100 units tall in a 300 unit viewport: ten rows make 1000 units, with a scroll
 * range of 700.
 */
#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/VerticalLayout.h"
#include "game/ui/ScrollViewGenerator.h"
#include "tests/platform/LogCapture.h"

namespace {

// Sixty ticks make one second, which the timed ScrollToBottom test counts on.
constexpr float kFrame = 1.0f / 60.0f;
using engine::CanvasGroup;
using engine::GameObject;
using engine::RectTransform;

// A list of `count` rows 100 units tall, one made per frame.
class RowList : public Halvo::ScrollViewGenerator {
public:
    int count = 10;
    static engine::Template row(float alpha = 1) {
        // The alpha is captured by value because the template is returned and its lambda runs
        // later, when the entry is made.
        return {"Row", [alpha](GameObject& o) {
                    o.addComponent<RectTransform>()->sizeDelta = {0, 100};
                    o.addComponent<CanvasGroup>()->alpha = alpha;
                }};
    }
    engine::Routine ProgressiveInstantiate() override {
        for (int i = 0; i < count; ++i) {
            // Waiting comes before creating, so a list of 10 rows needs at least 10 frames to
            // fill. open() derives its tick count from this.
            co_await engine::nextFrame();
            CreateEntry(row());
        }
    }
};

// A 200 × 300 viewport at the centre of the canvas over a content laid out from the top.
class ScrollList : public testing::Test {
protected:
    void SetUp() override {
        e.input().setScreenSize({540, 960});
        GameObject* canvas = e.createObject("Canvas");
        canvas->addComponent<engine::Canvas>();
        GameObject* view = e.createObject("Viewport", canvas);
        view->addComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 0}, {200, 300});
        scroll = view->addComponent<engine::ScrollView>();
        GameObject* contentObject = e.createObject("Content", view);
        content = contentObject->addComponent<RectTransform>();
        // Hangs the content from the top edge with its pivot at the top, so added rows extend it
        // downwards and a larger y scrolls further down. Moving anchorMax to the right edge then
        // makes it as wide as the viewport.
        content->place({0, 1}, {0, 0}, {0, 0}, {0.5f, 1});
        content->anchorMax = {1, 1};
        contentObject->addComponent<engine::VerticalLayout>()->fitHeight = true;
        scroll->content = content;
        top = e.createObject("Top", canvas);
        bottom = e.createObject("Bottom", canvas);

        listObject = e.createObject("List", canvas);
        // Kept inactive while the fields are set, because activation starts the filling. open()
        // activates it.
        listObject->setActive(false);
        list = listObject->addComponent<RowList>();
        list->scrollRect = scroll;
        list->targetContainer = contentObject;
        list->viewport = view;
        list->topSrollVisualTip = top;
        list->bottomSrollVisualTip = bottom;
        // Without this link, scrolling would move the content but no row would be checked again.
        scroll->onValueChanged.add([this](float) { list->OnScrollCallback(); });
    }

    void ticks(int n) {
        for (int i = 0; i < n; ++i)
            e.tick(kFrame);
    }
    // Shows the list and lets it fill.
    void open() {
        listObject->setActive(true);
        // One frame per row plus two spare frames for starting the routine and for the layout.
        ticks(list->count + 2);
    }
    // Alphas in the order of hideableList, so the index is the row number.
    std::vector<float> alphas() const {
        std::vector<float> out;
        for (const auto& g : list->hideableList)
            out.push_back(g->alpha);
        return out;
    }

    engine::Engine e;
    engine::ScrollView* scroll = nullptr;
    RectTransform* content = nullptr;
    GameObject* top = nullptr;
    GameObject* bottom = nullptr;
    GameObject* listObject = nullptr;
    RowList* list = nullptr;
};

}  // namespace

TEST_F(ScrollList, EntriesOutsideTheViewportAreFadedOutAndComeBackWhenScrolledIn) {
    open();
    ASSERT_EQ(list->entriesList.size(), 10u);
    // Rows 0..2 fill the 300 units; row 3 only touches the bottom edge.
    EXPECT_EQ(alphas(), (std::vector<float>{1, 1, 1, 0, 0, 0, 0, 0, 0, 0}));
    list->hideableList[5]->alpha = 0.5f;  // fading on its own: left alone
    // The viewport now covers 50 to 350, so row 3 comes in. Row 5 covers 500 to 600 and is
    // outside, yet keeps its 0.5.
    scroll->setContentPosition(50);
    EXPECT_EQ(alphas(), (std::vector<float>{1, 1, 1, 1, 0, 0.5f, 0, 0, 0, 0}));
    // Covers 250 to 550: rows 0 and 1 have left, rows 2 to 4 show. Row 5 is now partly inside and
    // its 0.5 is still not raised to 1.
    scroll->setContentPosition(250);
    EXPECT_EQ(alphas(), (std::vector<float>{0, 0, 1, 1, 1, 0.5f, 0, 0, 0, 0}));
}

TEST_F(ScrollList, AnEntryMadeWithoutTheCheckKeepsItsTemplateAlphaUntilTheNextScrollEvent) {
    open();
    // Rows 10 to 12, all below the viewport. The true argument skips the visibility check, so the
    // first two keep 1 and 0 while the third is faded at once.
    GameObject* shown = list->CreateEntry(RowList::row(1), true);
    GameObject* hidden = list->CreateEntry(RowList::row(0), true);
    GameObject* checked = list->CreateEntry(RowList::row(1));
    EXPECT_EQ(shown->getComponent<CanvasGroup>()->alpha, 1);
    EXPECT_EQ(hidden->getComponent<CanvasGroup>()->alpha, 0);
    EXPECT_EQ(checked->getComponent<CanvasGroup>()->alpha, 0);
    scroll->setContentPosition(1000);  // rows 10 to 12 now fill the viewport
    EXPECT_EQ(shown->getComponent<CanvasGroup>()->alpha, 1);
    EXPECT_EQ(hidden->getComponent<CanvasGroup>()->alpha, 1);
    // Row 0 is scrolled out by the same event, so its alpha falls from 1 to 0.
    EXPECT_EQ(list->hideableList.front()->alpha, 0);
}

TEST_F(ScrollList, ContentThatGrowsIsAScrollEvent) {
    list->ShowScrollArrows = true;
    list->count = 2;
    open();
    EXPECT_FALSE(bottom->activeSelf());  // everything fits
    // Four rows make 400 units against a viewport of 300, so there is something to scroll to.
    // Skipping the check leaves the new rows at alpha 1 until an event arrives.
    list->CreateEntry(RowList::row(1), true);
    list->CreateEntry(RowList::row(1), true);
    // Laid out after this frame's updates, the taller content is seen after the next one's.
    ticks(2);
    EXPECT_TRUE(bottom->activeSelf());
    // Row 3 begins at 300 and only touches the edge. Nothing was scrolled by hand, so its 0 shows
    // that the growth itself triggered the check.
    EXPECT_EQ(list->hideableList.back()->alpha, 0);
}

TEST_F(ScrollList, WithoutHidingEveryEntryKeepsItsAlpha) {
    // Set before the list fills, so rows outside the viewport are not faded as they are created
    // either.
    list->hideInvisibleEntries = false;
    open();
    scroll->setContentPosition(600);
    EXPECT_EQ(alphas(), std::vector<float>(10, 1));
}

TEST_F(ScrollList, ActivationsAndTheHidingSwitchRebuildToOneSet) {
    open();
    // Hiding and showing fills the list a second time. Rows kept from the first time would make
    // 20.
    listObject->setActive(false);
    open();
    list->HideInvisibleEntries(true);  // the same value still rebuilds
    EXPECT_TRUE(list->entriesList.empty());
    // Together with the next line this is count + 2 ticks, the same allowance as in open().
    ticks(1);
    ticks(list->count + 1);
    EXPECT_EQ(list->entriesList.size(), 10u);
    // The children are counted as well as the list, so old rows must have left the hierarchy and
    // not just entriesList.
    EXPECT_EQ(content->gameObject().children().size(), 10u);
}

TEST_F(ScrollList, TheIndicatorsFollowTheNormalisedPosition) {
    list->ShowScrollArrows = true;
    open();
    EXPECT_FALSE(top->activeSelf());  // hidden at activation
    struct Case {
        float position;
        bool top, bottom;
    };
    // Position 1 is the top and 0 the bottom. 0.995 still counts as the top, so a tiny offset does
    // not bring up the top indicator.
    for (Case c : {Case{0.5f, true, true}, Case{1, false, true}, Case{0.995f, false, true},
                   Case{0, true, false}}) {
        scroll->setVerticalNormalizedPosition(c.position);
        EXPECT_EQ(top->activeSelf(), c.top) << c.position;
        EXPECT_EQ(bottom->activeSelf(), c.bottom) << c.position;
    }
}

TEST_F(ScrollList, IndicatorsWithoutAScrollViewWarnAndStayAsTheyAre) {
    list->scrollRect = nullptr;
    LogCapture log;
    list->CheckScrollTipVisibility();
    EXPECT_TRUE(log.anyContains("CheckScrollTipVisibility needs a ScrollRect"));
    EXPECT_TRUE(top->activeSelf());
    EXPECT_TRUE(bottom->activeSelf());
}

TEST_F(ScrollList, ScrollToBottomMovesFromZeroToTheEndInOneSecondOfGameTime) {
    open();
    content->anchoredPosition.y = 123;  // the movement starts from 0 regardless
    list->ScrollToBottom();
    EXPECT_NEAR(content->anchoredPosition.y, 0, 1);
    // With the time scale at 0, thirty ticks must not move the content, which shows that the
    // movement follows game time and not real time.
    e.clock().setTimeScale(0);
    ticks(30);
    EXPECT_NEAR(content->anchoredPosition.y, 0, 1);
    e.clock().setTimeScale(1);
    ticks(30);
    // Half a second of the one-second movement: half of 700, with some room for frame steps.
    EXPECT_NEAR(content->anchoredPosition.y, 350, 20);
    ticks(40);
    // Seventy moving ticks exceed the sixty needed, so the content must stop exactly at 1000 - 300
    // = 700 without overshooting.
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 700);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
}

TEST_F(ScrollList, ScrollToBottomLeavesContentShorterThanTheViewport) {
    list->count = 2;
    open();
    list->ScrollToBottom();
    // Longer than the one-second movement. Two rows are 200 units in a viewport of 300, and the
    // difference of -100 must not become a target.
    ticks(90);
    EXPECT_EQ(content->anchoredPosition.y, 0);
}
