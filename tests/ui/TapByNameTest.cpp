/*
 * Replays written input scripts against live buttons and checks that a tap finds its widget by
 * name or path, that waits hold the script, and that failures carry the script line. A script is
 * parsed into a ScriptedInput, which asks WidgetTapTargets where a widget is and feeds mouse
 * events to the engine as its input source. The frame loop then turns these into clicks, as with a
 * real pointer. Tests that need no widgets poll the script directly with times of their own.
 */
#include <memory>

#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/WidgetTapTargets.h"
#include "tests/ui/UiFixture.h"

using namespace engine;
using ui_test::UiFixture;

namespace {

// Two dialogs, each with a "Yes" button; the second one's button sits under a row, and its
// object name holds a '/' as the game's names do.
class TapByName : public UiFixture {
protected:
    // On the 540 × 960 screen First is centred at (135, 480) and Second at (405, 240), so their
    // buttons do not overlap and a tap can reach only one of them.
    void SetUp() override {
        UiFixture::SetUp();
        auto* first = element("First", {0.25f, 0.5f}, {0, 0}, {200, 200});
        addButton("Yes", &first->gameObject(), firstClicks);
        auto* second = element("Second", {0.75f, 0.25f}, {0, 0}, {200, 200});
        auto* row = element("Row", {0.5f, 0.5f}, {0, 0}, {200, 100}, &second->gameObject());
        addButton("Box/Yes", &row->gameObject(), secondClicks);
    }

    // The callback keeps a reference to clicks, so the counter must outlive the button's use;
    // SetUp passes members of the fixture.
    void addButton(const char* name, GameObject* parent, int& clicks) {
        auto* rt = element(name, {0.5f, 0.5f}, {0, 0}, {80, 60}, parent);
        rt->gameObject().addComponent<UiImage>("white");
        rt->gameObject().addComponent<Button>()->onClick.add([&clicks] { ++clicks; });
    }

    // Plays `script` for half a second of frames, pressing with the mouse as the window does.
    // Script times count from the engine's start: in a later case, due steps play at once.
    void play(const std::string& script) {
        input = std::make_unique<ScriptedInput>(
            ScriptedInput::parse(script), e.input().screenSize(), ScriptedInput::Device::Mouse);
        input->setTapTargets(&targets);
        // The engine gets a plain pointer while the fixture owns the script. It is detached at the
        // end, so the next play can replace the object, and input stays readable for failure and
        // finished.
        e.input().setSource(input.get());
        for (int i = 0; i < 30; ++i)
            e.tick(ui_test::kFrame);
        e.input().setSource(nullptr);
    }

    // Declared before input, so that it is destroyed after the script that points to it.
    WidgetTapTargets targets{e};
    std::unique_ptr<ScriptedInput> input;
    int firstClicks = 0, secondClicks = 0;
};

}  // namespace

TEST_F(TapByName, ATapByNameOrPathClicksThatButtonOnly) {
    struct Case {
        const char* script;
        int first, second;
    } cases[] = {
        {"0.1 tap Yes\n", 1, 0},
        {"0.1 tap Box/Yes\n", 0, 1},
        {"0.1 tap Second/Box/Yes\n", 0, 1},
    };
    // The plain name finds only the object called exactly that, not "Box/Yes". The last path
    // leaves out Row, so a path may skip ancestors.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        // The scene lives on through all cases, so the counters start again for each.
        firstClicks = secondClicks = 0;
        play(c.script);
        EXPECT_FALSE(input->failure().has_value());
        EXPECT_EQ(firstClicks, c.first);
        EXPECT_EQ(secondClicks, c.second);
    }
}

TEST_F(TapByName, TapsOneAfterTheOtherEachClickTheirButton) {
    play("0.1 tap Second/Row/Box/Yes\n0.3 tap First/Yes\n");
    EXPECT_EQ(firstClicks, 1);
    EXPECT_EQ(secondClicks, 1);
}

TEST_F(TapByName, TheTapPressesAtTheCentreOfTheWidgetAsDrawn) {
    e.find("Row")->getComponent<RectTransform>()->place({0.5f, 0.5f}, {50, 0}, {200, 100});
    e.find("Second")->transform().setLocalScale({2, 2, 1});
    // Without the scale the centre would be at x 455, which still falls on the drawn button. The
    // click alone would not show the error, hence the check of the point itself.
    const Vec2 at = *targets.screenPointOf("Box/Yes");
    EXPECT_NEAR(at.x, 405 + 2 * 50, 0.01f);  // 3/4 of 540, then the doubled offset
    EXPECT_NEAR(at.y, 240, 0.01f);           // 1/4 of 960, from the bottom
    play("0.1 tap Box/Yes\n");
    EXPECT_EQ(secondClicks, 1);
}

TEST_F(TapByName, ANameOfNoActiveWidgetStopsTheScriptWithItsLine) {
    struct Case {
        const char* script;
        int line, clicks;
    } cases[] = {
        {"0.1 tap Nothing\n", 1, 0},
        {"# a wrong ancestry\n0.1 tap First/Box/Yes\n", 2, 0},
        {"0.05 tap Yes\n0.1 tap Hidden\n0.2 tap Yes\n", 2, 1},
    };
    auto* hidden = element("Hidden", {0.5f, 0.9f}, {0, 0}, {50, 50});
    hidden->gameObject().setActive(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        firstClicks = 0;
        play(c.script);
        ASSERT_TRUE(input->failure().has_value());
        EXPECT_EQ(input->failure()->line(), c.line);
        EXPECT_TRUE(input->finished());
        EXPECT_EQ(firstClicks, c.clicks);  // nothing after the bad line is replayed
    }
    // input still holds the script of the last case, the one that names Hidden.
    EXPECT_NE(std::string(input->failure()->what()).find("'Hidden'"), std::string::npos);
}

TEST_F(TapByName, WithoutTargetsEveryTapFails) {
    // No setTapTargets here: the tap is due at time 1, cannot be resolved, and must give a failure
    // and no event.
    ScriptedInput script(ScriptedInput::parse("0 tap Yes\n"), {540, 960});
    std::vector<InputEvent> out;
    script.poll(1, out);
    EXPECT_TRUE(out.empty());
    ASSERT_TRUE(script.failure().has_value());
    EXPECT_EQ(script.failure()->line(), 1);
}

TEST_F(TapByName, AWaitHoldsTheScriptUntilItsWidgetCanBePressedThenCountsOnFromThere) {
    auto* later = element("Later", {0.5f, 0.9f}, {0, 0}, {80, 60});
    later->gameObject().addComponent<UiImage>("white");
    int laterClicks = 0;
    later->gameObject().addComponent<Button>()->onClick.add([&laterClicks] { ++laterClicks; });
    later->gameObject().setActive(false);
    // Only the gaps count once the wait is over: the tap on Later follows 0.2 - 0.1 = 0.1 s after
    // it and the tap on Yes 0.15 s after it.
    input = std::make_unique<ScriptedInput>(
        ScriptedInput::parse("0.1 wait Later\n0.2 tap Later\n0.25 tap Yes\n"),
        e.input().screenSize(), ScriptedInput::Device::Mouse);
    input->setTapTargets(&targets);
    e.input().setSource(input.get());
    for (int i = 0; i < 60; ++i)  // a second: the widget is not there yet
        e.tick(ui_test::kFrame);
    EXPECT_EQ(laterClicks, 0);
    EXPECT_EQ(firstClicks, 0);
    EXPECT_FALSE(input->failure().has_value());
    later->gameObject().setActive(true);
    for (int i = 0; i < 3; ++i)  // less than the 0.1 s between the wait and the tap
        e.tick(ui_test::kFrame);
    EXPECT_EQ(laterClicks, 0);
    // Together with the three frames before, this is 15 / 60 = 0.25 s, enough for both taps with
    // their presses and releases.
    for (int i = 0; i < 12; ++i)
        e.tick(ui_test::kFrame);
    EXPECT_EQ(laterClicks, 1);
    EXPECT_EQ(firstClicks, 1);
    e.input().setSource(nullptr);
}

TEST_F(TapByName, AWaitPastItsLimitStopsTheScriptWithItsLine) {
    struct Case {
        const char* script;
        bool fails;
    } cases[] = {
        {"0 wait Nothing 0.2\n0.1 tap Yes\n", true},
        {"0 wait Yes 0.2\n0.1 tap Yes\n", false},
    };
    // The number after the name is the longest wait in seconds. When it runs out, the tap on the
    // next line must not be played.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        firstClicks = 0;
        play(c.script);
        EXPECT_EQ(input->failure().has_value(), c.fails);
        EXPECT_EQ(firstClicks, c.fails ? 0 : 1);
    }
    // Played again because the last case succeeded and its script replaced the failed one.
    play("0 wait Nothing 0.2\n");
    EXPECT_NE(std::string(input->failure()->what()).find("waited 0.2 s for 'Nothing'"),
              std::string::npos);
}

TEST_F(TapByName, AWaitDoesNotEndWhileItsWidgetRefusesThePointer) {
    GameObject* first = e.find("First");
    auto* group = first->addComponent<CanvasGroup>();
    group->interactable = false;  // a panel on its way out
    // The limit of 0.3 s runs out within the half second that play lasts, so the failure is there
    // to read.
    play("0 wait Yes 0.3\n");
    ASSERT_TRUE(input->failure().has_value());
    group->interactable = true;
    play("0 wait Yes 0.3\n");
    EXPECT_FALSE(input->failure().has_value());
}

TEST(ScriptTimeOrigin, AScriptStartedLaterCountsItsTimesFromItsOrigin) {
    ScriptedInput script(ScriptedInput::parse("0.5 back\n1.0 back\n"), {540, 960},
                         ScriptedInput::Device::Touch, 10);
    std::vector<InputEvent> out;
    script.poll(10.4, out);
    EXPECT_TRUE(out.empty());
    // With the origin at 10, the step at 0.5 is due at exactly 10.5. poll appends to out, so the
    // sizes are running totals.
    script.poll(10.5, out);
    EXPECT_EQ(out.size(), 1u);
    script.poll(11.0, out);
    EXPECT_EQ(out.size(), 2u);
    EXPECT_TRUE(script.finished());
}
