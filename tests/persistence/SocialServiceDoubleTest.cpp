/*
 * Checks a social service double that tests can script with failures, delays, refusals and save
 * conflicts, and that also keeps scores, achievements and saved games. The fixture starts signed
 * in, and its helpers turn completions into return values by polling. A test sets up the next
 * behaviour, makes the call through a helper, then compares the delivered status with what the
 * double recorded or stored.
 */
#include "engine/platform/SocialServiceDouble.h"

#include <gtest/gtest.h>

#include "tests/persistence/SocialTestDevice.h"

using engine::ConflictChoice;
using engine::SavedGame;
using engine::SavedGameVersion;
using engine::SocialCall;
using engine::SocialServiceDouble;
using engine::SocialStatus;
using social_test::bytesOf;
using social_test::textOf;

namespace {

class Double : public ::testing::Test {
protected:
    // Sets the signed-in state directly, so no authenticate call and no poll are needed before a
    // test begins.
    void SetUp() override { service.setAuthenticated(true); }

    // Reports a score and returns the status once it arrives, with the polls it took.
    std::pair<SocialStatus, int> report(std::int64_t score) {
        std::optional<SocialStatus> got;
        service.reportScore("b", score, [&](SocialStatus s) { got = s; });
        int polls = 0;
        // The limit of ten keeps a completion that never comes from hanging the test; the longest
        // delay used here needs four polls.
        while (!got && polls < 10) {
            service.poll();
            ++polls;
        }
        return {got.value_or(SocialStatus::Success), polls};
    }

    // Opens `slot` with `resolver` and returns the status and the bytes the open found.
    std::pair<SocialStatus, std::string> load(const std::string& slot,
                                              engine::ConflictResolver resolver = {}) {
        // Starts as Timeout so that an open whose completion never ran cannot pass for a success.
        std::pair<SocialStatus, std::string> out{SocialStatus::Timeout, ""};
        service.openSavedGame(slot, std::move(resolver), [&](SocialStatus s, const SavedGame& g) {
            out.first = s;
            if (s == SocialStatus::Success)
                service.readSavedGame(g,
                                      [&](SocialStatus, const auto& b) { out.second = textOf(b); });
        });
        // The first poll delivers the open, whose completion asks for the read; the second
        // delivers the bytes. Both completions write to locals of this function, so two polls must
        // be enough: set no delay on the calls used here.
        service.poll();
        service.poll();
        return out;
    }

    // Commits from inside the open's completion, hence the two polls. The status of the open is
    // not looked at; the result is that of the commit, or Timeout if it did not arrive.
    SocialStatus save(const std::string& slot, const std::string& text) {
        SocialStatus out = SocialStatus::Timeout;
        service.openSavedGame(slot, {}, [&](SocialStatus, const SavedGame& g) {
            service.commitSavedGame(g, {"desc", std::chrono::milliseconds(5)}, bytesOf(text),
                                    [&](SocialStatus s, const auto&) { out = s; });
        });
        service.poll();
        service.poll();
        return out;
    }

    SocialServiceDouble service;
};

TEST_F(Double, FailsAChosenCallTheChosenNumberOfTimes) {
    // The count of 2 is used up by the reports of 10 and 20, so 30 goes through.
    service.failWith(SocialCall::ReportScore, SocialStatus::Timeout, 2);
    EXPECT_EQ(report(10).first, SocialStatus::Timeout);
    EXPECT_EQ(report(20).first, SocialStatus::Timeout);
    EXPECT_EQ(report(30).first, SocialStatus::Success);
    // Failed calls are counted as well: two timeouts and one success make 3.
    EXPECT_EQ(service.count(SocialCall::ReportScore), 3);
    EXPECT_EQ(service.calls().back().detail, "board=b score=30");

    // Without a count the failure stays until it is replaced; setting Success lifts it.
    service.failWith(SocialCall::ReportScore, SocialStatus::NetworkError);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(report(40).first, SocialStatus::NetworkError);
    service.failWith(SocialCall::ReportScore, SocialStatus::Success);
    EXPECT_EQ(report(40).first, SocialStatus::Success);
}

TEST_F(Double, AnswersAsManyPollsLateAsAsked) {
    EXPECT_EQ(report(1).second, 1);
    service.delay(SocialCall::ReportScore, 3);
    // The delay comes on top of the one poll that an answer needs anyway: 1 + 3 = 4.
    EXPECT_EQ(report(1).second, 4);
}

TEST_F(Double, RefusesWhenSignedOutOrUnsupported) {
    service.signOut();
    EXPECT_EQ(service.count(SocialCall::SignOut), 1);
    EXPECT_EQ(report(1).first, SocialStatus::NotAuthenticated);
    // Starts as true, so the check below passes only if the completion ran and reported a refusal.
    bool ok = true;
    service.setSupported(false);
    service.authenticate([&](bool signedIn, const std::string&) { ok = signedIn; });
    service.poll();
    EXPECT_FALSE(ok);
    EXPECT_FALSE(service.authenticated());
}

TEST_F(Double, AConflictOnOpenGoesToTheResolver) {
    for (ConflictChoice choice : {ConflictChoice::Stored, ConflictChoice::Incoming}) {
        // Each choice gets a slot of its own, so the second round does not start from what the
        // first one settled.
        const std::string slot = choice == ConflictChoice::Stored ? "s1" : "s2";
        ASSERT_EQ(save(slot, "mine"), SocialStatus::Success);
        SavedGameVersion stored;
        stored.bytes = bytesOf("theirs");
        stored.metadata.version = 7;
        service.conflictOnNextOpen(slot, stored);

        std::string seenStored, seenIncoming;
        // The planted version arrives as the stored side and the slot's own data as the incoming
        // side.
        auto resolver = [&](const SavedGameVersion& s, const SavedGameVersion& i) {
            seenStored = textOf(s.bytes);
            seenIncoming = textOf(i.bytes);
            return choice;
        };
        auto [status, text] = load(slot, resolver);
        EXPECT_EQ(status, SocialStatus::Success);
        EXPECT_EQ(seenStored, "theirs");
        EXPECT_EQ(seenIncoming, "mine");
        EXPECT_EQ(text, choice == ConflictChoice::Stored ? "theirs" : "mine");
        // Keeping the stored side leaves its version at 7. Keeping the incoming side writes "mine"
        // over it as the next version, 7 + 1 = 8.
        EXPECT_EQ(service.savedGame(slot)->metadata.version,
                  choice == ConflictChoice::Stored ? 7 : 8);
    }
}

TEST_F(Double, AConflictWithoutAResolverFailsTheOpenAndWaits) {
    service.conflictOnNextOpen("slot", SavedGameVersion{{}, bytesOf("theirs")});
    EXPECT_EQ(load("slot").first, SocialStatus::Conflict);
    // An open without a resolver does not use the conflict up, so a second one fails in the same
    // way. It takes a resolver's choice to settle it.
    EXPECT_EQ(load("slot").first, SocialStatus::Conflict);
    auto keepStored = [](const SavedGameVersion&, const SavedGameVersion&) {
        return ConflictChoice::Stored;
    };
    EXPECT_EQ(load("slot", keepStored).second, "theirs");
    EXPECT_EQ(load("slot").first, SocialStatus::Success) << "a settled conflict is gone";
}

TEST_F(Double, KeepsScoresAchievementsAndSavedGames) {
    service.setPlayer("me", "Me");
    service.addScore("b", "rival", "Rival", 50);
    report(70);
    // Lower than the 70 already reported, so it must not replace it: the page still shows 70,
    // ahead of the rival's 50.
    report(20);
    engine::ScorePage page;
    service.loadScores("b", {}, [&](SocialStatus, const engine::ScorePage& p) { page = p; });
    service.defineAchievement("steps", 3);
    // Five steps against a goal of 3 overshoot and still unlock the achievement. The empty
    // completion shows that a caller may ignore the answer.
    service.incrementAchievement("steps", 5, {});
    service.poll();
    ASSERT_EQ(page.entries.size(), 2u);
    EXPECT_EQ(page.entries[0].userId, "me");
    EXPECT_EQ(page.entries[0].score, 70);
    // The page also carries the player's own entry, with ranks counted from 1.
    EXPECT_EQ(page.player->rank, 1);
    EXPECT_EQ(service.achievement("steps")->state, engine::AchievementState::Unlocked);
    ASSERT_EQ(save("slot", "hello"), SocialStatus::Success);
    EXPECT_EQ(textOf(service.savedGame("slot")->bytes), "hello");
    EXPECT_EQ(service.savedGame("slot")->metadata.deviceName, "test device");
    ASSERT_EQ(save("second", "x"), SocialStatus::Success);
    std::vector<std::string> listed;
    service.listSavedGames([&](SocialStatus, const std::vector<engine::SavedGameMetadata>& l) {
        for (const auto& m : l)
            listed.push_back(m.name);
    });
    // The listing was asked for before this delete, so it still names both slots although a single
    // poll follows the two calls.
    service.deleteSavedGame("slot", {});
    service.poll();
    EXPECT_EQ(listed, (std::vector<std::string>{"second", "slot"}));
    EXPECT_FALSE(service.savedGame("slot"));
}

}  // namespace
