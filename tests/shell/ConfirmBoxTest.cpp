#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Localization.h"
#include "engine/platform/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "game/services/ResourceLoader.h"
#include "game/ui/ConfirmBoxDialogs.h"
#include "game/ui/Terms.h"
#include "tests/shell/DialogsFixture.h"
#include "tests/support/TestLanguages.h"

using namespace Halvo;
namespace N = Halvo::DialogNames;

namespace {

class ConfirmBoxTest : public dialogs_test::DialogsFixture {
protected:
    float timeScale() { return e.clock().timeScale(); }
    // An action that notes its name, whether the dialog was still open and the time scale.
    ConfirmBox::Action note(const std::string& name) {
        // The action keeps a pointer to the fixture, so it may only run while the test lives.
        return [this, name] {
            // The scale is noted in tenths to get a whole number: 1 becomes "scale 10" and 0.5
            // becomes "scale 5".
            heard.push_back(name + (ConfirmBox::IsOpen() ? " open" : " closed") + " scale " +
                            std::to_string(static_cast<int>(timeScale() * 10)));
        };
    }
    std::vector<std::string> heard;
};

}  // namespace

TEST_F(ConfirmBoxTest, TheAnswerRunsItsActionAfterTheDialogClosed) {
    struct Case {
        const char* button;
        const char* expected;
    };
    for (const Case& c : {Case{N::Yes, "yes closed scale 10"}, Case{N::No, "no closed scale 10"}}) {
        // Both cases share one fixture, so the first answer must not remain in the list.
        heard.clear();
        ConfirmBox::Confirm("Quit the match?", note("yes"), note("no"));
        EXPECT_TRUE(ConfirmBox::IsOpen());
        EXPECT_EQ(timeScale(), 0);
        EXPECT_EQ(text(N::Question), "Quit the match?");
        tap(c.button);
        // A list with exactly one entry also proves that the other button's action did not run.
        EXPECT_EQ(heard, std::vector<std::string>{c.expected}) << c.button;
        EXPECT_FALSE(ConfirmBox::IsOpen());
        // Closing puts the placeholder back, so no old question is left in the text.
        EXPECT_EQ(text(N::Question), "???");
    }
}

TEST_F(ConfirmBoxTest, ClosingGivesBackTheTimeScaleItFound) {
    // Half speed, not the usual 1, tells giving back the scale that was found from merely
    // resetting it to 1.
    e.clock().setTimeScale(0.5f);
    ConfirmBox::Confirm("Really?", nullptr, nullptr);
    EXPECT_EQ(timeScale(), 0);
    tap(N::No);  // no action given: No only closes
    EXPECT_FALSE(ConfirmBox::IsOpen());
    EXPECT_EQ(timeScale(), 0.5f);
}

TEST_F(ConfirmBoxTest, AQuestionAskedWhileOpenIsDroppedAndItsActionsNeverRun) {
    ConfirmBox::Confirm("First?", note("first yes"), note("first no"));
    // Asked with a price so that the buttons would differ too: had it got through, IapYes would
    // have replaced Yes.
    ConfirmBox::IapSpendConfirm("Second?", 30, note("second yes"), note("second no"));
    EXPECT_EQ(text(N::Question), "First?");
    EXPECT_TRUE(shown(N::Yes));
    EXPECT_FALSE(shown(N::IapYes));
    tap(N::Yes);
    // Still closed after the answer, so the second question was not put in the queue either.
    EXPECT_FALSE(ConfirmBox::IsOpen());
    EXPECT_EQ(heard, std::vector<std::string>{"first yes closed scale 10"});
}

TEST_F(ConfirmBoxTest, InformationWaitsForTheOpenQuestion) {
    ConfirmBox::Confirm("Leave?", note("yes"), note("no"));
    // Unlike a second question, this is kept and must leave the text and buttons on screen alone
    // until the answer.
    ConfirmBox::Information("Saved.", "Cloud");
    EXPECT_EQ(text(N::Question), "Leave?");
    EXPECT_TRUE(shown(N::YesNo));
    tap(N::No);
    // The message opened before the answer ran, and it stops the time again.
    EXPECT_EQ(heard, std::vector<std::string>{"no open scale 0"});
    EXPECT_EQ(text(N::Question), "Saved.");
    EXPECT_EQ(text(N::Title), "Cloud");
    EXPECT_TRUE(shown(N::Continue));
    EXPECT_FALSE(shown(N::YesNo));
    tap(N::Continue);
    EXPECT_FALSE(ConfirmBox::IsOpen());
    // The scale comes back to 1, from before the question, and not to the 0 that held when the
    // message was raised.
    EXPECT_EQ(timeScale(), 1);
}

TEST_F(ConfirmBoxTest, RewardsFollowOneAnotherWithoutStoppingTheGame) {
    ConfirmBox::NewReward("Focus unlocked", "New reward");
    // Raised while the first reward is showing, so it has to wait for the first Continue.
    ConfirmBox::NewReward("Nova unlocked", "New reward");
    EXPECT_EQ(text(N::Question), "Focus unlocked");
    // A reward leaves the scale at 1, where a question or plain message would set it to 0.
    EXPECT_EQ(timeScale(), 1);
    EXPECT_TRUE(shown(N::RewardHalo));
    EXPECT_TRUE(shown(N::RewardStarLeft));
    tap(N::Continue);
    EXPECT_EQ(text(N::Question), "Nova unlocked");
    EXPECT_EQ(timeScale(), 1);
    tap(N::Continue);
    EXPECT_FALSE(ConfirmBox::IsOpen());
    EXPECT_TRUE(ConfirmBox::informationQueue().empty());
    // A question after a reward shows no reward decoration.
    ConfirmBox::Confirm("Buy?", nullptr, nullptr);
    EXPECT_FALSE(shown(N::RewardHalo));
}

// A paused match left for the menu: the reward message opens while the time is still stopped,
// the menu's load starts the time again, and the message's Continue must leave it running, or
// the whole menu stands still.
TEST_F(ConfirmBoxTest, AContinuedRewardLeavesTheTimeAsItIsNow) {
    for (float before : {0.0f, 0.5f}) {
        SCOPED_TRACE(before);
        e.clock().setTimeScale(before);
        ConfirmBox::NewReward("Basic Arcade unlocked", "New reward");
        e.clock().setTimeScale(1);  // the next scene is loaded
        tap(N::Continue);
        EXPECT_FALSE(ConfirmBox::IsOpen());
        EXPECT_EQ(timeScale(), 1);
    }
    // A question after it still stops the time and gives back what it found.
    e.clock().setTimeScale(0.5f);
    ConfirmBox::NewReward("Focus unlocked", "New reward");
    ConfirmBox::Information("Saved", "", "");
    tap(N::Continue);
    EXPECT_EQ(timeScale(), 0);
    tap(N::Continue);
    EXPECT_EQ(timeScale(), 0.5f);
}

TEST_F(ConfirmBoxTest, TheCurrencyButtonStandsInForYesUntilThePlainQuestionComesBack) {
    ConfirmBox::IapSpendConfirm("Unlock the stage?", 15, note("spend"), note("keep"));
    EXPECT_TRUE(shown(N::IapYes));
    EXPECT_FALSE(shown(N::Yes));
    EXPECT_EQ(text(N::IapYesText), "\u00d715");
    tap(N::IapYes);
    EXPECT_EQ(heard, std::vector<std::string>{"spend closed scale 10"});
    ConfirmBox::Confirm("Quit?", nullptr, nullptr);
    EXPECT_TRUE(shown(N::Yes));
    EXPECT_FALSE(shown(N::IapYes));
}

TEST_F(ConfirmBoxTest, ForceCloseAnswersNoOnlyWhenSomethingIsOpen) {
    e.clock().setTimeScale(0.5f);
    // Pushed straight into the queue, because Information() would open the dialog at once.
    ConfirmBox::informationQueue().push_back({});  // waiting, not shown
    // With nothing on screen the call reports false and leaves both the time scale and the waiting
    // message as they were.
    EXPECT_FALSE(ConfirmBox::ForceClose());
    EXPECT_EQ(timeScale(), 0.5f);
    EXPECT_EQ(ConfirmBox::informationQueue().size(), 1u);
    ConfirmBox::informationQueue().clear();

    ConfirmBox::Confirm("Quit?", note("yes"), note("no"));
    EXPECT_TRUE(ConfirmBox::ForceClose());
    // The forced close takes the path of No: the dialog closes, 0.5 is given back (noted as 5),
    // then the action runs.
    EXPECT_EQ(heard, std::vector<std::string>{"no closed scale 5"});
}

TEST_F(ConfirmBoxTest, TheTitleAreaShowsOnlyWithATitle) {
    for (const char* title : {"", "Daily objectives"}) {
        ConfirmBox::Information("Three new objectives", title);
        // The expected value is true for a title with at least one character. The empty title
        // comes first, so the area must be switched on again for the second.
        EXPECT_EQ(shown(N::TitleArea), *title != '\0') << '"' << title << '"';
        tap(N::Continue);
    }
}

TEST_F(ConfirmBoxTest, APictureShowsOnlyWhenTheResourcesHaveIt) {
    engine::Resources resources(".");
    // Registers an empty picture in memory under this path, so the first case needs no image file.
    resources.addPicture("Sprites/Rewards/reward_Focus", std::make_shared<engine::Picture>());
    e.setService<engine::Resources>(&resources);
    struct Case {
        const char* path;
        bool shown;
    };
    for (const Case& c : {Case{"Sprites/Rewards/reward_Focus", true}, Case{"", false},
                          Case{"Sprites/Rewards/none", false}}) {
        ConfirmBox::Information("A message", "", c.path);
        EXPECT_EQ(shown(N::Picture), c.shown) << c.path;
        tap(N::Continue);
        // Closing hides the picture, so a later message without one cannot show it.
        EXPECT_FALSE(shown(N::Picture));
    }
    // The table is local to this test while the engine belongs to the fixture, so the engine must
    // drop its pointer before the table goes.
    e.setService<engine::Resources>(nullptr);
}

// A plain TEST without the fixture, since the fixture would already have built the dialogs.
TEST(ConfirmBoxStart, MessagesRaisedBeforeTheDialogExistedShowOnceItStarts) {
    // The queue is static and may still hold messages from an earlier test in the same process.
    ConfirmBox::informationQueue().clear();
    engine::Engine e;
    ASSERT_EQ(ConfirmBox::instance, nullptr);
    ConfirmBox::Information("Welcome back");
    // With no dialog to show it, the question is dropped and not queued; both actions fail the
    // test if they ever run, including when NoClicked() is called below.
    ConfirmBox::Confirm(
        "Nobody can answer this", [] { FAIL(); }, [] { FAIL(); });
    Dialogs dialogs = buildDialogs(e);
    EXPECT_FALSE(ConfirmBox::IsOpen());
    // Building the dialogs opens nothing yet; the first frame starts them and takes the waiting
    // message from the queue.
    e.tick(dialogs_test::kFrame);
    EXPECT_TRUE(ConfirmBox::IsOpen());
    EXPECT_EQ(dialogs.confirmBox->quesionUI->text, "Welcome back");
    dialogs.confirmBox->NoClicked();
    EXPECT_FALSE(ConfirmBox::IsOpen());
}

TEST_F(ConfirmBoxTest, TheFirstDialogStaysForTheRunAndALaterCopyRemovesItself) {
    Dialogs copy = buildDialogs(e);
    // The copy gets this frame to notice the existing instance and remove itself. Afterwards both
    // instance pointers and the search by name must still lead to the first set.
    e.tick(dialogs_test::kFrame);
    EXPECT_EQ(ConfirmBox::instance, dialogs.confirmBox);
    EXPECT_EQ(MessageAlert::instance, dialogs.messageAlert);
    EXPECT_EQ(e.find(N::Root), dialogs.root);
    (void)copy;

    e.registerScene("next", [](engine::Engine& engine) { engine.createObject("Board"); });
    // The new scene creates only a Board, so a dialog found afterwards can only be the one that
    // outlived the change.
    e.loadScene("next");
    e.tick(dialogs_test::kFrame);
    EXPECT_EQ(ConfirmBox::instance, dialogs.confirmBox);
    ConfirmBox::Confirm("Still here?", nullptr, nullptr);
    EXPECT_TRUE(ConfirmBox::IsOpen());
}

TEST_F(ConfirmBoxTest, TheDialogsServiceAsksInThePlayersLanguage) {
    TestLanguages languages(e, "fr");
    ConfirmBoxDialogs service;
    service.Confirm("Common/quit confirm", note("quit"), note("stay"));
    EXPECT_EQ(text(N::Question), "Voulez-vous vraiment quitter\u202f?");
    EXPECT_EQ(text("ConfirmBox/YesLabel"), "Oui");
    tap(N::Yes);
    EXPECT_EQ(heard, std::vector<std::string>{"quit closed scale 10"});
    // A text that is no term key is shown as it is.
    service.Information("Result: 60 fps", "", "");
    EXPECT_EQ(text(N::Question), "Result: 60 fps");
    EXPECT_EQ(text("ConfirmBox/ContinueLabel"), "Continuer");
    e.setService<engine::Localization>(nullptr);
}

TEST_F(ConfirmBoxTest, TheOpenDialogKeepsThePressFromTheInterfaceUnderIt) {
    engine::GameObject* hud = e.createObject("Hud");
    hud->addComponent<engine::Canvas>()->sortingOrder = 100;
    engine::GameObject* panel = e.createObject("PanelButton", hud);
    // Stretched over the whole canvas, so the panel lies beneath the Yes button and would get the
    // press if the dialog let it through.
    panel->addComponent<engine::RectTransform>()->stretch();
    panel->addComponent<engine::UiImage>("white");
    int hudClicks = 0;
    panel->addComponent<engine::Button>()->onClick.add([&] { ++hudClicks; });
    ConfirmBox::Confirm("Quit?", note("yes"), nullptr);
    tap(N::Yes);
    // Shows that the tap did reach the dialog; without this, zero clicks on the panel could just
    // mean that the tap hit nothing.
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(hudClicks, 0);
}
