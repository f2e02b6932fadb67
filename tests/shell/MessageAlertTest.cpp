/*
 * Plays alerts through the banner and records what a player would see: the text, the decoration
 * and how long each one stayed. Alerts wait in a class-wide queue, and the banner takes them one
 * at a time as frames pass. The tests queue alerts, run the engine frame by frame with watch, and
 * compare the recorded list. The last test adds an audio system to follow the banner's sound.
 */
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipSynth.h"
#include "game/feedback/AudioManager.h"
#include "tests/shell/DialogsFixture.h"

using namespace Halvo;
namespace N = Halvo::DialogNames;
using Type = MessageAlert::AlertType;

namespace {

class MessageAlertTest : public dialogs_test::DialogsFixture {
protected:
    // What the banner showed, one entry per alert: its text and its visible style, with the
    // real seconds it stayed.
    struct Shown {
        std::string text;
        std::string style;
        double seconds = 0;
    };
    // Samples the banner after each frame and works on the edges: hidden to shown opens an entry,
    // shown to hidden fills in its duration. Two alerts count separately only if the banner is
    // hidden for at least one frame between them. An alert still showing at the end keeps 0
    // seconds.
    std::vector<Shown> watch(float seconds) {
        std::vector<Shown> out;
        bool was = false;
        double since = 0;
        for (float t = 0; t < seconds; t += dialogs_test::kFrame) {
            e.tick(dialogs_test::kFrame);
            const bool now = shown(N::Banner);
            if (now && !was) {
                out.push_back({text(N::AlertText), visibleStyle(), 0});
                // Real time is used because an open question stops the game clock, which would
                // make each duration zero.
                since = e.clock().realTime();
            } else if (!now && was) {
                out.back().seconds = e.clock().realTime() - since;
            }
            was = now;
        }
        return out;
    }
    // Joins the names of all visible decorations, so two showing at once give a string that equals
    // no single style and the comparison fails.
    std::string visibleStyle() {
        std::string out;
        for (const char* s :
             {N::StyleInformation, N::StyleError, N::StyleAchievement, N::StyleDailyObjective}) {
            if (shown(s))
                out += s;
        }
        return out;
    }
};

}  // namespace

TEST_F(MessageAlertTest, AlertsOfOneFramePlayOneAfterAnotherInOrder) {
    MessageAlert::Add("Reached level 3");
    MessageAlert::Add("Social Service Error: offline", Type::Error);
    MessageAlert::Add("Play 5 minutes", Type::DailyObjective);
    // Three alerts of more than 3 seconds each need over 9 seconds; 14 leaves room for the gaps
    // between them.
    std::vector<Shown> seen = watch(14);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].text, "Reached level 3");
    EXPECT_EQ(seen[0].style, N::StyleInformation);
    EXPECT_EQ(seen[1].text, "Social Service Error: offline");
    EXPECT_EQ(seen[1].style, N::StyleError);
    EXPECT_EQ(seen[2].text, "Play 5 minutes");
    EXPECT_EQ(seen[2].style, N::StyleDailyObjective);
    // Each stays for the banner's whole clip, and the next follows within the check interval.
    for (const Shown& s : seen)
        EXPECT_GT(s.seconds, 3.0) << s.text;
    EXPECT_TRUE(MessageAlert::queue().empty());
}

TEST_F(MessageAlertTest, AlertsGoOnWhileTheGameStandsStill) {
    ConfirmBox::Confirm("Quit?", nullptr, nullptr);
    // Confirms that the question has stopped the game clock, without which the test would prove
    // nothing.
    ASSERT_EQ(e.clock().timeScale(), 0);
    MessageAlert::Add("First");
    MessageAlert::Add("Second", Type::Achievement);
    std::vector<Shown> seen = watch(8);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].style, N::StyleAchievement);
}

TEST_F(MessageAlertTest, HeldAlertsWaitUntilReleased) {
    MessageAlert::HoldMessages(true);
    MessageAlert::Add("Later");
    EXPECT_TRUE(watch(1).empty());
    // The held alert is still queued, not dropped.
    EXPECT_EQ(MessageAlert::queue().size(), 1u);
    MessageAlert::HoldMessages(false);
    std::vector<Shown> seen = watch(1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, "Later");
}

TEST_F(MessageAlertTest, EachStyleShowsItsOwnDecorationAndAnUnknownOneTheInformation) {
    struct Case {
        Type type;
        const char* style;
    };
    for (const Case& c :
         {Case{Type::Information, N::StyleInformation}, Case{Type::Error, N::StyleError},
          Case{Type::Achievement, N::StyleAchievement},
          Case{Type::DailyObjective, N::StyleDailyObjective},
          Case{static_cast<Type>(7), N::StyleInformation}}) {
        dialogs.messageAlert->SetStyle(c.type);
        // A style counts as shown only when its parents are active too, so the banner is switched
        // on by hand.
        named(N::Banner)->setActive(true);
        EXPECT_EQ(visibleStyle(), c.style);
    }
}

// Uses no fixture, because the alert has to be queued before the dialogs are built. It therefore
// empties the shared queue itself.
TEST(MessageAlertStart, AlertsRaisedBeforeTheBannerExistedShowOnceItStarts) {
    MessageAlert::queue().clear();
    engine::Engine e;
    MessageAlert::Add("Welcome");
    Dialogs dialogs = buildDialogs(e);
    // Building the dialogs does not start the banner; the first frame does.
    EXPECT_FALSE(dialogs.messageAlert->IsShowing());
    e.tick(dialogs_test::kFrame);
    EXPECT_TRUE(dialogs.messageAlert->IsShowing());
    EXPECT_EQ(dialogs.messageAlert->messageUI->text, "Welcome");
    EXPECT_TRUE(MessageAlert::queue().empty());
}

TEST_F(MessageAlertTest, EachAlertPlaysTheBannersSoundThroughTheAudioManager) {
    engine::AudioSystem audio{e, false};
    e.addSystem(&audio);
    engine::ClipSynth::addAll(audio.clips());
    engine::GameObject* o = e.createObject("AudioManager");
    e.beginConstruction();
    auto* manager = o->addComponent<AudioManager>();
    manager->efxSource = o->addComponent<engine::AudioSource>();
    e.endConstruction();
    manager->useClips(audio.clips());
    MessageAlert::Add("Sound on");
    // No frame has passed since Add, so an idle banner starts its alert and its sound within that
    // call.
    EXPECT_EQ(manager->efxSource->clip(), manager->clipNamed(dialogs.messageAlert->audioSource));
    EXPECT_NE(manager->efxSource->clip(), nullptr);
    EXPECT_TRUE(manager->efxSource->isPlaying());
    // The audio system is local while the engine belongs to the fixture and lives longer. The
    // source goes first, then the system is taken off the engine before it is destroyed.
    e.destroy(o);
    e.removeSystem(&audio);
}
