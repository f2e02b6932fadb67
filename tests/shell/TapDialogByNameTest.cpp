/*
 * Taps the confirm dialog's buttons by name through an input script, then checks which callback
 * ran and that the window is gone afterwards.
 */
#include "tests/shell/DialogsFixture.h"
#include "tests/support/ScriptSession.h"

namespace {

// The real dialog answered by a script that names its buttons, as a flow test does.
class TapDialogByName : public dialogs_test::DialogsFixture {
protected:
    void play(const std::string& text) {
        ScriptSession script(e, text);
        runSeconds(1);
        // Copied out here because the script session, and with it the failure it reports, ends
        // when this function returns.
        failed = script.failure().has_value();
    }
    bool failed = false;
};

}  // namespace

TEST_F(TapDialogByName, ATappedAnswerRunsItsAction) {
    struct Case {
        const char* script;
        int yes, no;
    } cases[] = {{"0.2 tap ConfirmBox/Yes\n", 1, 0},
                 {"0.2 tap ConfirmBox/No\n", 0, 1},
                 {"0.2 tap Dialogs/ConfirmBox/No\n", 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        // Counters rather than flags, so an action that ran twice for one tap would fail the
        // comparison.
        int yes = 0, no = 0;
        Halvo::ConfirmBox::Confirm(
            "Leave?", "", [&] { ++yes; }, [&] { ++no; });
        play(c.script);
        EXPECT_FALSE(failed);
        EXPECT_EQ(yes, c.yes);
        EXPECT_EQ(no, c.no);
        EXPECT_FALSE(shown(Halvo::DialogNames::Window));
    }
}

TEST_F(TapDialogByName, AClosedDialogsButtonCannotBeTapped) {
    play("0.2 tap ConfirmBox/Yes\n");
    EXPECT_TRUE(failed);
}
