/*
 * Tests how results turn into a mode's best score and into leaderboard posts. A staged mode stores
 * beaten stages × 100 plus the percentage reached in the next stage, and the stage getters take
 * that number apart again. An arcade mode stores the plain highest score. Posting is separate from
 * the best: the value just played is sent, and only when permission, sign-in and a board
 * identifier are all there.
 */
#include "game/modes/Gamemode.h"

#include <gtest/gtest.h>

#include "ModesFixture.h"

using namespace Halvo;
using modes_test::ModesFixture;

namespace {

// Holds one mode of each kind, created directly rather than through the catalogue. Only the arcade
// mode gets a leaderboard here; a test that needs staged posts adds one itself.
class GamemodeScoresTest : public ModesFixture {
protected:
    void SetUp() override {
        ModesFixture::SetUp();
        // Posts are dropped without a sign-in, so the tests that count them depend on this.
        services.authenticated = true;
        staged = Gamemode::CreateModeWithStages(GameModesEnum::BasicStage, 0, "Basic", nullptr);
        arcade = Gamemode::Create(GameModesEnum::BasicSA, 0, "Basic Arcade", nullptr);
        arcade->SetHybridLeaderboard(
            HybridLeaderboard::CreateHybridLeaderboard(HybridLeaderboard::Mode::hybrid, "lb"));
    }

    std::unique_ptr<Gamemode> staged;
    std::unique_ptr<Gamemode> arcade;
};

// One played stage and the state expected right after it. The steps build on each other, so their
// order is part of the test.
struct StageStep {
    bool success;
    int percent;
    int best;
    int lastBeaten;
    int progress;
    int consecutiveLoss;
};

}  // namespace

TEST_F(GamemodeScoresTest, FreshStagedModeStartsAtStageOne) {
    EXPECT_EQ(staged->currentUserHiScore.value(), 0);
    EXPECT_EQ(staged->LastBeatenStage(), 0);
    EXPECT_EQ(staged->LastStageProgress(), 0);
    EXPECT_EQ(staged->NextStage(), 1);
}

TEST_F(GamemodeScoresTest, StageResultsClimbAndKeepTheBestProgress) {
    const StageStep steps[] = {
        {true, 0, 100, 1, 0, 0},      // stage 1 won
        {false, 57, 157, 1, 57, 1},   // stage 2 lost at 57 %
        {false, 40, 157, 1, 57, 2},   // lost again, lower: the best stays
        {false, 250, 199, 1, 99, 3},  // a failure never counts as more than 99 %
        {true, 0, 200, 2, 0, 0},      // stage 2 won
    };
    int played = 0;
    for (const StageStep& s : steps) {
        SCOPED_TRACE(++played);
        staged->StageResult(s.success, s.percent);
        EXPECT_EQ(staged->currentUserHiScore.value(), s.best);
        EXPECT_EQ(staged->LastBeatenStage(), s.lastBeaten);
        EXPECT_EQ(staged->LastStageProgress(), s.progress);
        // The next stage depends on wins alone; progress in a lost stage never moves it.
        EXPECT_EQ(staged->NextStage(), s.lastBeaten + 1);
        EXPECT_EQ(staged->consecutiveLoss, s.consecutiveLoss);
        EXPECT_EQ(staged->playCount, played);
    }
}

TEST_F(GamemodeScoresTest, AFailedStagePostsItsProgressBetweenZeroAndNinetyNine) {
    staged->SetHybridLeaderboard(
        HybridLeaderboard::CreateHybridLeaderboard(HybridLeaderboard::Mode::hybrid, "st"));
    staged->StageResult(true);  // stage 1 won: the attempts below are at stage 2
    // The attempt's own value is posted, not the best: after 250 has set the best to 199, a result
    // of 0 still posts 100. A negative percentage counts as 0, so -30 gives 100 too.
    const std::pair<int, long long> cases[] = {{57, 157}, {250, 199}, {0, 100}, {-30, 100}};
    for (const auto& [percent, posted] : cases) {
        SCOPED_TRACE(percent);
        // Leaves just the current attempt in the list, so that index 0 belongs to this case.
        services.scorePosts.clear();
        staged->StageResult(false, percent);
        ASSERT_EQ(services.scorePosts.size(), 1u);
        EXPECT_EQ(services.scorePosts[0].score, posted);
        EXPECT_EQ(staged->LastBeatenStage(), 1);
    }
}

TEST_F(GamemodeScoresTest, WithoutProgressInScoreTheBestIsTheStage) {
    // Without progress the stage number is stored as it is, so one win gives 1 instead of 100, and
    // the loss at 80 % adds nothing.
    staged->includeStageProgressInScore = false;
    staged->StageResult(true);
    staged->StageResult(false, 80);
    EXPECT_EQ(staged->currentUserHiScore.value(), 1);
    EXPECT_EQ(staged->LastBeatenStage(), 1);
    EXPECT_EQ(staged->LastStageProgress(), 0);
}

TEST_F(GamemodeScoresTest, ArcadeKeepsThePlainBestAndPostsEveryScore) {
    arcade->SetHiscoreAndPlaycount(300);
    arcade->SetHiscoreAndPlaycount(120);
    EXPECT_EQ(arcade->currentUserHiScore.value(), 300);
    EXPECT_EQ(arcade->playCount, 2);
    ASSERT_EQ(services.scorePosts.size(), 2u);
    EXPECT_EQ(services.scorePosts[0].score, 300);
    EXPECT_EQ(services.scorePosts[1].score, 120);  // the value, not the best
    EXPECT_EQ(services.scorePosts[1].leaderboardId, "lb");
}

TEST_F(GamemodeScoresTest, StagedModeIgnoresTheArcadeShortcut) {
    // The call must have no effect, since a raw 500 would read as five beaten stages.
    staged->SetHiscoreAndPlaycount(500);
    EXPECT_EQ(staged->currentUserHiScore.value(), 0);
    EXPECT_EQ(staged->playCount, 0);
}

TEST_F(GamemodeScoresTest, PostNeedsPermissionSignInAndABoardId) {
    struct Case {
        bool allowed, signedIn;
        const char* id;
        bool posted;
    };
    // Each refused case differs from the first in a single condition, so a failure points to the
    // check that broke.
    const Case cases[] = {{true, true, "lb", true},
                          {false, true, "lb", false},
                          {true, false, "lb", false},
                          {true, true, "", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + (c.allowed ? " allowed" : "") +
                     (c.signedIn ? " signed in" : ""));
        services.scorePosts.clear();
        services.googlePlayAllowed = c.allowed;
        services.authenticated = c.signedIn;
        arcade->hybridLeaderboard->leaderboardId = c.id;
        // Repeating the same score is fine, because a post doesn't depend on beating the best.
        arcade->SetHiscore(10);
        EXPECT_EQ(services.scorePosts.size(), c.posted ? 1u : 0u);
    }
    // The last case left permission and sign-in on and the list empty, so only the missing
    // leaderboard can hold this post back.
    staged->SetHiscore(1);  // no leaderboard at all
    EXPECT_EQ(services.scorePosts.size(), 0u);
}

TEST_F(GamemodeScoresTest, FailedPostShowsTheInformationBoxAndKeepsTheBest) {
    arcade->SetHiscore(42);
    ASSERT_EQ(services.scorePosts.size(), 1u);
    // Plays the service's answer by hand. The best was stored before the answer came, so a failed
    // post doesn't undo it.
    services.scorePosts[0].done(false);
    ASSERT_EQ(services.informations.size(), 1u);
    EXPECT_EQ(services.informations[0], "Posting your Score to Leaderboard failed.");
    EXPECT_EQ(arcade->currentUserHiScore.value(), 42);
    // A successful answer shows no box, so the count stays at 1.
    services.scorePosts[0].done(true);
    EXPECT_EQ(services.informations.size(), 1u);
}

// One result leads to exactly one save request and also raises the save manager's static flag.
TEST_F(GamemodeScoresTest, EveryResultAsksForASave) {
    arcade->SetHiscore(5);
    EXPECT_EQ(saves.requests(), 1u);
    EXPECT_TRUE(SaveManager::markForSaving);
}
