#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/Resources.h"
#include "engine/platform/UrlOpener.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/services/ResourceLoader.h"
#include "game/ui/AlternateDisplay.h"
#include "game/ui/CanvasGroupDelayDisplay.h"
#include "game/ui/FixRotation.h"
#include "game/ui/Hyperlink.h"
#include "game/ui/UiCopyPosition.h"
#include "game/ui/UiDashOnTarget.h"
#include "game/ui/UiElapsedTime.h"
#include "game/ui/UiSetImageFromResource.h"
#include "game/ui/UiTextAutoScroll.h"
#include "game/ui/UiTextUpdate.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
using engine::GameObject;
using engine::Vec3;

class Widgets : public testing::Test {
protected:
    void SetUp() override {
        e.input().setScreenSize({540, 960});
        canvas = e.createObject("Canvas");
        canvas->addComponent<engine::Canvas>();
    }
    // Runs frames for `seconds` of game time.
    void run(float seconds) {
        // Stopping half a frame early absorbs the rounding error that builds up in t. For 0.5
        // seconds the limit is about 0.4917, so the loop makes 30 ticks even if the sum of 30
        // frames lands just below 0.5.
        for (float t = 0; t < seconds - kFrame / 2; t += kFrame)
            e.tick(kFrame);
    }
    engine::RectTransform* element(const char* name, engine::Vec2 size,
                                   GameObject* parent = nullptr) {
        // A null parent means the canvas, so an element always sits somewhere below it.
        auto* rt =
            e.createObject(name, parent ? parent : canvas)->addComponent<engine::RectTransform>();
        rt->place({0.5f, 0.5f}, {0, 0}, size);
        return rt;
    }

    engine::Engine e;
    GameObject* canvas = nullptr;
};

}  // namespace

TEST(ElapsedTime, ShowsWholeMinutesAndTwoDigitSeconds) {
    struct Case {
        double seconds;
        const char* shown;
    };
    // 125 seconds is 2 × 60 + 5, hence 2:05. 59.9 is cut down, not rounded up to 1:00, an hour
    // stays in minutes as 60:00, and a negative time shows as zero.
    for (Case c : {Case{125, "2:05"}, Case{59.9, "0:59"}, Case{0, "0:00"}, Case{3600, "60:00"},
                   Case{-3, "0:00"}}) {
        EXPECT_EQ(Halvo::UiElapsedTime::Format(c.seconds), c.shown) << c.seconds;
    }
}

TEST_F(Widgets, ElapsedTimeCountsFromTheSceneLoad) {
    GameObject* o = e.createObject("Clock");
    auto* text = o->addComponent<engine::UiText>();
    o->addComponent<Halvo::UiElapsedTime>();
    // The extra tenth keeps the reading clear of the moment when the seconds change.
    run(2.1f);
    EXPECT_EQ(text->text, "0:02");
}

TEST_F(Widgets, AlternateDisplayShowsEachItemInTurnAndStartsOverWhenShownAgain) {
    GameObject* holder = e.createObject("Alternate");
    // Hidden while the items are added, so that the first activation finds the full list.
    holder->setActive(false);
    auto* alternate = holder->addComponent<Halvo::AlternateDisplay>();
    for (const char* n : {"a", "b", "c"})
        alternate->displayItems.push_back(e.createObject(n, holder));
    // Joins the names of all active items, so two items shown at once would add two letters and
    // none would add nothing. One letter per reading therefore proves that exactly one item is up.
    auto shown = [&] {
        std::string s;
        for (GameObject* item : alternate->displayItems)
            s += item->activeSelf() ? item->name() : "";
        return s;
    };
    holder->setActive(true);
    std::string seen = shown();
    for (int i = 0; i < 3; ++i) {
        run(2);
        seen += shown();
    }
    EXPECT_EQ(seen, "abca");
    // Moves on to "b" first, so that the "a" read after the hiding comes from a restart and not
    // from the item already showing.
    run(2);
    holder->setActive(false);
    holder->setActive(true);
    EXPECT_EQ(shown(), "a");
    run(1);
    EXPECT_EQ(shown(), "a");  // the call scheduled before the hiding is gone
}

TEST_F(Widgets, DashReturnsToItsStartWhenHiddenAndDashesAgainWhenShown) {
    GameObject* target = e.createObject("Counter");
    target->transform().setPosition({100, 0, 0});
    GameObject* star = e.createObject("Star");
    star->setActive(false);
    auto* dash = star->addComponent<Halvo::UiDashOnTarget>();
    dash->targets = {&target->transform()};
    for (int showing = 0; showing < 2; ++showing) {
        star->setActive(true);
        run(0.5f);
        // Half a second covers about half of the way from 0 to 100, and 1.1 seconds all of it. The
        // second showing must give the same numbers, which fails if the first leaves progress or
        // waypoints behind.
        EXPECT_NEAR(star->transform().position().x, 50, 3) << showing;
        run(0.6f);
        EXPECT_NEAR(star->transform().position().x, 100, 3) << showing;
        star->setActive(false);
        EXPECT_EQ(star->transform().position(), (Vec3{0, 0, 0}));
    }
    EXPECT_TRUE(dash->waypoints.empty());
}

// An interface element flies where its target is drawn, in canvas units, however their
// parents place them.
TEST_F(Widgets, AnInterfaceElementDashesToWhereItsTargetIsDrawn) {
    auto* corner = element("Corner", {100, 100});
    corner->anchoredPosition = {200, 300};
    auto* counter = element("Counter", {40, 40}, &corner->gameObject());
    counter->anchoredPosition = {-20, 10};  // drawn at (180, 310)
    auto* star = element("Star", {20, 20});
    star->gameObject().setActive(false);
    auto* dash = star->gameObject().addComponent<Halvo::UiDashOnTarget>();
    dash->targets = {&counter->transform()};
    auto drawnCentre = [](engine::RectTransform* rt) {
        const auto c = rt->worldCorners();
        return (c[0] + c[2]) * 0.5f;
    };
    const engine::Vec2 start = drawnCentre(star), end = drawnCentre(counter);
    star->gameObject().setActive(true);
    run(0.5f);
    const engine::Vec2 half = drawnCentre(star);
    EXPECT_NEAR(half.x, (start.x + end.x) / 2, 4);
    EXPECT_NEAR(half.y, (start.y + end.y) / 2, 4);
    run(0.6f);
    EXPECT_NEAR(drawnCentre(star).x, end.x, 1);
    EXPECT_NEAR(drawnCentre(star).y, end.y, 1);
    star->gameObject().setActive(false);
    EXPECT_NEAR(drawnCentre(star).x, start.x, 1e-3);
    EXPECT_NEAR(drawnCentre(star).y, start.y, 1e-3);
}

TEST_F(Widgets, DashQueuesFixedDepthAndMayHideItselfAtTheEnd) {
    GameObject* target = e.createObject("Counter");
    target->transform().setPosition({0, 40, 1});
    GameObject* star = e.createObject("Star");
    star->setActive(false);
    auto* dash = star->addComponent<Halvo::UiDashOnTarget>();
    dash->targets = {&target->transform()};
    dash->isZfixed = true;
    dash->deactivateOnFinish = true;
    // Without this the star would go back to its start on hiding, and the end position could not
    // be read below.
    dash->resetOnDeactivate = false;
    star->setActive(true);
    run(1.2f);
    EXPECT_FALSE(star->activeSelf());
    EXPECT_NEAR(star->transform().position().y, 40, 2);
    // The depth comes from the widget's fixed value, not from the target, whose z is 1.
    EXPECT_EQ(star->transform().position().z, 5);
}

TEST_F(Widgets, AutoScrollMovesOnlyATextLargerThanItsMask) {
    struct Case {
        engine::Vec2 text;
        bool horizontal;
        bool moves;
    };
    // The mask is 200 × 100. A text of 100 × 50 fits along either axis and stays put, 200 × 400 is
    // too tall and 500 × 100 too wide, and those two scroll along the axis that overflows.
    for (Case c : {Case{{100, 50}, false, false}, Case{{100, 50}, true, false},
                   Case{{200, 400}, false, true}, Case{{500, 100}, true, true}}) {
        auto* mask = element("Mask", {200, 100});
        auto* text = element("Text", c.text, &mask->gameObject());
        text->gameObject().setActive(false);
        auto* scroll = text->gameObject().addComponent<Halvo::UiTextAutoScroll>();
        scroll->MaskRect = mask;
        scroll->RectToScroll = text;
        scroll->HorizontalInsteadOfVertical = c.horizontal;
        text->gameObject().setActive(true);
        run(1.5f);
        // Copied before the text is hidden, because hiding sets the position back to zero.
        const engine::Vec2 at = text->anchoredPosition;
        EXPECT_EQ(at.x != 0 || at.y != 0, c.moves) << c.text.x << " x " << c.text.y;
        text->gameObject().setActive(false);
        EXPECT_EQ(text->anchoredPosition, (engine::Vec2{0, 0}));  // rewound
        e.destroy(&mask->gameObject());
    }
}

TEST_F(Widgets, DelayedDisplayFadesAfterItsDelayAndMayDestroyItsObject) {
    GameObject* o = e.createObject("Notice");
    o->setActive(false);
    auto* group = o->addComponent<engine::CanvasGroup>();
    auto* delayed = o->addComponent<Halvo::CanvasGroupDelayDisplay>();
    delayed->canvasGroup = group;
    delayed->startDelay = 1;
    delayed->hideInsteadOfShow = true;
    delayed->destroyAfterHiding = true;
    // The widget destroys the object during a tick, after which the raw pointers `o` and `group`
    // must not be used. The handle can still be asked and turns false.
    engine::Handle<GameObject> handle(o);
    o->setActive(true);
    run(0.9f);
    // The delay is 1 second: at 0.9 nothing has changed, at 1.3 the fade is under way, and by 1.7
    // it has ended and the object is gone.
    EXPECT_EQ(group->alpha, 1);
    run(0.4f);
    EXPECT_GT(group->alpha, 0);
    EXPECT_LT(group->alpha, 1);
    run(0.4f);
    EXPECT_FALSE(handle);
}

TEST_F(Widgets, CopyPositionPutsTheElementOverItsTargetThroughAScaledParent) {
    auto* target = element("Target", {50, 50});
    target->anchoredPosition = {120, -200};
    auto* parent = element("Parent", {300, 300});
    parent->transform().setLocalScale({2, 2, 1});
    auto* follower = element("Follower", {20, 20}, &parent->gameObject());
    follower->gameObject().setActive(false);
    follower->gameObject().addComponent<Halvo::UiCopyPosition>()->target = target;
    follower->gameObject().setActive(true);
    // No tick runs in between, so the position must be right as soon as the follower is activated.
    // Corners 0 and 2 are opposite, and their midpoint is the centre, the only point to compare as
    // the sizes differ. The parent doubles local offsets: copying (120, -200) unchanged would put
    // the follower at (240, -400) from the middle, while (60, -100) is right.
    auto a = target->worldCorners(), b = follower->worldCorners();
    EXPECT_NEAR((a[0].x + a[2].x) / 2, (b[0].x + b[2].x) / 2, 1e-3);
    EXPECT_NEAR((a[0].y + a[2].y) / 2, (b[0].y + b[2].y) / 2, 1e-3);
}

TEST_F(Widgets, FixRotationKeepsAChildUprightUnderATurningParent) {
    GameObject* parent = e.createObject("Dock");
    GameObject* child = e.createObject("Label", parent);
    child->addComponent<Halvo::FixRotation>();
    parent->transform().setLocalRotation(90);
    // The correction is made during a tick; until then the child carries the parent's 90.
    e.tick(kFrame);
    EXPECT_NEAR(child->transform().rotation(), 0, 1e-3);
}

TEST_F(Widgets, TextUpdateWritesFloatsAndWholeNumbers) {
    GameObject* o = e.createObject("Value");
    auto* text = o->addComponent<engine::UiText>();
    auto* update = o->addComponent<Halvo::UiTextUpdate>();
    update->SetTextFromFloat(0.5f);
    EXPECT_EQ(text->text, "0.5");
    update->SetTextFromFloat(3);
    EXPECT_EQ(text->text, "3");
}

namespace {

// Stands in for the real opener, so that no browser starts, and keeps the addresses in the order
// they came.
class RecordingOpener : public engine::UrlOpener {
public:
    std::vector<std::string> opened;
    bool open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
};

}  // namespace

TEST_F(Widgets, AHyperlinkOpensItsAddressUnlessItIsEmpty) {
    RecordingOpener opener;
    e.setService<engine::UrlOpener>(&opener);
    auto* link = e.createObject("Link")->addComponent<Halvo::Hyperlink>();
    EXPECT_FALSE(link->OpenUrl());
    link->Url = "https://example.org/halvo";
    EXPECT_TRUE(link->OpenUrl());
    // Exactly one entry also shows that the first call, with an empty address, never reached the
    // opener.
    EXPECT_EQ(opener.opened, (std::vector<std::string>{"https://example.org/halvo"}));
    // The engine belongs to the fixture and outlives this local opener, so the opener is taken out
    // before it goes.
    e.setService<engine::UrlOpener>(nullptr);
}

namespace {

// An assets folder of its own whose Resources folder holds a 1 × 1 PNG.
class ResourcePicture : public Widgets {
protected:
    void SetUp() override {
        Widgets::SetUp();
        // The process id in the name keeps test processes running side by side out of each other's
        // folder.
        folder =
            std::filesystem::path(testing::TempDir()) / ("widgets-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "Resources");
        static const unsigned char png[] = {
            0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48,
            0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00,
            0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x44, 0x41, 0x54, 0x78,
            0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xf0, 0x1f, 0x00, 0x05, 0x00, 0x01, 0xff, 0x89, 0x99,
            0x3d, 0x1d, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
        // The temporary stream closes at the end of this statement, so the file is complete on
        // disk before anything reads it. Binary mode keeps the bytes from being changed as line
        // ends.
        std::ofstream(folder / "Resources" / "dot.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png), sizeof png);
        resources = std::make_unique<engine::Resources>(folder);
        e.setService<engine::Resources>(resources.get());
    }
    void TearDown() override {
        // `resources` is destroyed before the engine in the base class, so the engine must let go
        // of it first.
        e.setService<engine::Resources>(nullptr);
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
    std::unique_ptr<engine::Resources> resources;
};

}  // namespace

TEST_F(ResourcePicture, LoadsOncePerObjectAndRetriesAFailedLoad) {
    GameObject* o = e.createObject("Picture");
    o->setActive(false);
    auto* image = o->addComponent<engine::UiImage>("white");
    auto* loader = o->addComponent<Halvo::UiSetImageFromResource>();
    loader->filepath = "missing.png";
    o->setActive(true);
    // A failed load leaves both the flag and the old sprite alone, so the next activation tries
    // again.
    EXPECT_FALSE(loader->hasBeenSet);
    EXPECT_EQ(image->sprite, "white");
    o->setActive(false);
    loader->filepath = "dot.png";
    o->setActive(true);
    EXPECT_TRUE(loader->hasBeenSet);
    EXPECT_EQ(image->sprite, "Resources/dot.png");
    // Put back by hand so that another load would show, as it would replace "white" with the
    // file's name.
    image->sprite = "white";
    for (int i = 0; i < 3; ++i) {
        o->setActive(false);
        o->setActive(true);
    }
    EXPECT_EQ(image->sprite, "white");  // not loaded again
}
