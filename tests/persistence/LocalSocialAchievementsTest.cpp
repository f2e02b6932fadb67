/*
 * Checks how the local social service keeps achievements: progress that never falls, step counts
 * that stop at their total, hidden ones that get revealed, and reports that are refused. The
 * fixture defines one stepped and one hidden achievement and signs a player in before a test
 * reports anything. Tests then read the whole list back and look entries up by id. The last test
 * opens further devices on the same folders to see what is kept and for whom.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "tests/persistence/SocialTestDevice.h"
#include "tests/platform/TempFolder.h"

using engine::AchievementInfo;
using engine::AchievementState;
using engine::SocialStatus;
using social_test::SocialTestDevice;

namespace {

// Looking up a missing id with [] adds an empty entry to the map, so a test for absence has to use
// count().
std::map<std::string, AchievementInfo> byId(const std::vector<AchievementInfo>& list) {
    std::map<std::string, AchievementInfo> out;
    for (const AchievementInfo& a : list)
        out[a.id] = a;
    return out;
}

class Achievements : public ::testing::Test {
protected:
    void SetUp() override {
        device.service->defineAchievement("play-10-games", 10);
        device.service->defineAchievement("secret", 0, true);
        // A fatal failure in SetUp skips the test body, so no test runs without a signed-in
        // player.
        ASSERT_TRUE(device.signIn().first);
    }

    TempFolder tmp;
    // Declared after tmp because its paths come from it. The folder is also destroyed after the
    // device that uses it.
    SocialTestDevice device{tmp / "data", tmp / "cloud"};
};

TEST_F(Achievements, ProgressRisesAndUnlocksAtTheTop) {
    EXPECT_EQ(device.progress("daily-10", 40), SocialStatus::Success);
    // A lower report counts as a success and is ignored, so callers need not remember the highest
    // value they sent.
    EXPECT_EQ(device.progress("daily-10", 20), SocialStatus::Success);
    auto [status, list] = device.achievements();
    ASSERT_EQ(status, SocialStatus::Success);
    auto a = byId(list);
    EXPECT_EQ(a["daily-10"].state, AchievementState::Revealed);
    EXPECT_EQ(a["daily-10"].percent, 40) << "progress never goes down";

    EXPECT_EQ(device.progress("daily-10", 100), SocialStatus::Success);
    EXPECT_EQ(device.unlock("first-win"), SocialStatus::Success);
    a = byId(device.achievements().second);
    EXPECT_EQ(a["daily-10"].state, AchievementState::Unlocked);
    EXPECT_EQ(a["first-win"].state, AchievementState::Unlocked);
    EXPECT_EQ(a["first-win"].percent, 100);
}

TEST_F(Achievements, IncrementsCountStepsUpToTheTotal) {
    auto a = byId(device.achievements().second);
    EXPECT_EQ(a["play-10-games"].totalSteps, 10);
    EXPECT_EQ(a["play-10-games"].currentSteps, 0);
    EXPECT_EQ(a["secret"].state, AchievementState::Hidden);

    EXPECT_EQ(device.increment("play-10-games", 4), SocialStatus::Success);
    a = byId(device.achievements().second);
    EXPECT_EQ(a["play-10-games"].currentSteps, 4);
    // Four of ten steps make 40 percent, as the percentage follows from the steps.
    EXPECT_DOUBLE_EQ(a["play-10-games"].percent, 40);
    EXPECT_EQ(a["play-10-games"].state, AchievementState::Revealed);

    // 4 + 100 would be 104, but the count stops at 10 and the achievement unlocks.
    EXPECT_EQ(device.increment("play-10-games", 100), SocialStatus::Success);
    a = byId(device.achievements().second);
    EXPECT_EQ(a["play-10-games"].currentSteps, 10);
    EXPECT_EQ(a["play-10-games"].state, AchievementState::Unlocked);
}

TEST_F(Achievements, ProgressRevealsAHiddenOne) {
    // One percent is enough to reveal it, well short of unlocking.
    EXPECT_EQ(device.progress("secret", 1), SocialStatus::Success);
    EXPECT_EQ(byId(device.achievements().second)["secret"].state, AchievementState::Revealed);
}

TEST_F(Achievements, BadReportsAreRefusedAndChangeNothing) {
    struct Case {
        const char* what;
        std::function<SocialStatus()> call;
    };
    // NaN compares false with any number, so a plain test for below 0 or above 100 would let it
    // through and it needs its own case.
    const Case cases[] = {
        {"percent above 100", [&] { return device.progress("a", 100.5); }},
        {"negative percent", [&] { return device.progress("a", -1); }},
        {"percent not a number", [&] { return device.progress("a", std::nan("")); }},
        {"no steps", [&] { return device.increment("play-10-games", 0); }},
        {"steps on a standard one", [&] { return device.increment("a", 1); }},
        {"a bad id", [&] { return device.unlock("a b"); }},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.call(), SocialStatus::BadArgument) << c.what;
    auto a = byId(device.achievements().second);
    // Well-formed ids need no definition first, as first-win shows, so this proves that a refused
    // report does not create its entry.
    EXPECT_EQ(a.count("a"), 0u);
    EXPECT_EQ(a["play-10-games"].currentSteps, 0);
}

TEST_F(Achievements, StateIsKeptPerPlayerAcrossRuns) {
    EXPECT_EQ(device.unlock("first-win"), SocialStatus::Success);
    // A new device on the same folders stands for the next run and has nothing in memory from the
    // first.
    SocialTestDevice again(tmp / "data", tmp / "cloud");
    ASSERT_TRUE(again.signIn().first);
    EXPECT_EQ(byId(again.achievements().second)["first-win"].state, AchievementState::Unlocked);

    SocialTestDevice otherPlayer(tmp / "data", tmp / "cloud", "grace");
    ASSERT_TRUE(otherPlayer.signIn().first);
    // The folders are the same but the player is not, so the unlocked first-win must not show up
    // here.
    EXPECT_TRUE(otherPlayer.achievements().second.empty());
}

}  // namespace
