#include <functional>
#include <string>

#include "engine/platform/Localization.h"
#include "engine/ui/Button.h"
#include "game/ui/Terms.h"
#include "tests/shell/DialogsFixture.h"
#include "tests/support/TestLanguages.h"

using namespace Halvo;

namespace {

// A phone shows the reference width of the interface as this many density-independent pixels.
constexpr float kDipsAcross = 360;
constexpr float kMinButtonDips = 48;

const char* kLongQuestion =
    "Spend your stars to unlock this reward now? It changes the match parameters of every "
    "mode you play from the next match on, and it stays yours.";

class DialogsLayoutTest : public dialogs_test::DialogsFixture,
                          public testing::WithParamInterface<engine::Vec2> {
protected:
    void SetUp() override {
        DialogsFixture::SetUp();
        e.input().setScreenSize(GetParam());
        tables = TestLanguages::load();
        e.setService<engine::Localization>(&tables);
    }
    void TearDown() override {
        e.setService<engine::Localization>(nullptr);
        DialogsFixture::TearDown();
    }

    // An inactive object hides its whole subtree, so the walk stops there. That makes activeSelf
    // enough for each child reached.
    void forEachShown(engine::GameObject* o, const std::function<void(engine::GameObject&)>& f) {
        if (!o->activeSelf())
            return;
        f(*o);
        for (engine::GameObject* child : o->children())
            forEachShown(child, f);
    }

    // Every shown widget inside the screen, every button tall enough, every text inside its box.
    void checkWhatIsShown(const std::string& what) {
        e.tick(dialogs_test::kFrame);
        auto* canvas = dialogs.root->getComponent<engine::Canvas>();
        const engine::Rect screen = canvas->canvasRect();
        // Converts canvas units to density-independent pixels through screen pixels. With a scale
        // of 1 on a 540 wide screen a unit is 360 / 540 = 0.67, so a button needs 72 units to
        // reach 48.
        const float dipsPerUnit = canvas->scaleFor(GetParam()) * kDipsAcross / GetParam().x;
        forEachShown(dialogs.root, [&](engine::GameObject& o) {
            auto* rt = o.getComponent<engine::RectTransform>();
            if (!rt || &o == dialogs.root)
                return;
            const engine::Rect r = rt->rect();
            // These two may reach past the screen edges; the checks for buttons and texts below
            // still apply to them.
            if (o.name() != DialogNames::Window && o.name() != DialogNames::RewardHalo) {
                EXPECT_TRUE(r.x >= screen.x && r.y >= screen.y && r.x + r.w <= screen.w &&
                            r.y + r.h <= screen.h)
                    << what << ": " << o.name() << " leaves the screen";
            }
            if (o.getComponent<engine::Button>()) {
                EXPECT_GE(r.h * dipsPerUnit, kMinButtonDips) << what << ": " << o.name();
            }
            if (auto* t = o.getComponent<engine::UiText>()) {
                engine::Vec2 size = t->estimatedSize();
                EXPECT_LE(size.x, r.w) << what << ": " << o.name() << " \"" << t->text << '"';
                EXPECT_LE(size.y, r.h) << what << ": " << o.name() << " \"" << t->text << '"';
            }
        });
    }

    engine::Localization tables;
};

}  // namespace

TEST_P(DialogsLayoutTest, QuestionsAndMessagesFitInBothLanguages) {
    for (const char* language : {"en", "fr"}) {
        tables.setLanguage(language);
        ConfirmBox::Confirm(kLongQuestion, "Unlock the reward", nullptr, nullptr);
        checkWhatIsShown(std::string(language) + " question");
        // Each box is closed before the next one opens, so a check sees one dialog at a time.
        ConfirmBox::ForceClose();
        ConfirmBox::IapSpendConfirm(kLongQuestion, 99999, nullptr, nullptr);
        checkWhatIsShown(std::string(language) + " spend");
        ConfirmBox::ForceClose();
        ConfirmBox::NewReward(kLongQuestion, "A new reward is available");
        checkWhatIsShown(std::string(language) + " reward");
        ConfirmBox::ForceClose();
    }
}

TEST_P(DialogsLayoutTest, TheLongestAlertFitsTheBanner) {
    MessageAlert::Add(
        "Social Service Error: the connection to the games service timed out, try again",
        MessageAlert::AlertType::Error);
    // Half a second of frames lets the banner settle before it is measured.
    for (int i = 0; i < 30; ++i)
        e.tick(dialogs_test::kFrame);
    // Without this, a banner that never opened would pass the layout check unmeasured.
    ASSERT_TRUE(dialogs.messageAlert->IsShowing());
    checkWhatIsShown("alert");
}

// The box grows with its question, and its rows are in place as soon as it opens: a press in
// that frame (a script's, a browser's) finds the buttons where they are drawn.
TEST_P(DialogsLayoutTest, TheBoxFollowsItsQuestionFromTheMomentItOpens) {
    tables.setLanguage("en");
    auto placeOf = [this](const char* name) {
        return e.find(name)->getComponent<engine::RectTransform>()->rect();
    };
    float height[2] = {0, 0};
    int i = 0;
    for (const char* question : {"Quit?", kLongQuestion}) {
        ConfirmBox::Confirm(question, nullptr, nullptr);
        const engine::Rect no = placeOf(DialogNames::No), box = placeOf(DialogNames::Box);
        e.tick(dialogs_test::kFrame);
        EXPECT_EQ(placeOf(DialogNames::No).y, no.y) << question;
        EXPECT_EQ(placeOf(DialogNames::Box).h, box.h) << question;
        height[i++] = box.h;
        ConfirmBox::ForceClose();
    }
    EXPECT_LT(height[0], height[1]);
}

INSTANTIATE_TEST_SUITE_P(ReferenceScreens, DialogsLayoutTest,
                         testing::Values(engine::Vec2{540, 960}, engine::Vec2{1080, 1920}),
                         [](const auto& info) {
                             // The cast drops the decimals, since a test name may not contain a
                             // point: 540 gives "540x960", not "540.000000x960.000000".
                             return std::to_string(static_cast<int>(info.param.x)) + "x" +
                                    std::to_string(static_cast<int>(info.param.y));
                         });
