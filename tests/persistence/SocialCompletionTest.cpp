#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>

#include "engine/platform/CompletionQueue.h"
#include "engine/scene/Engine.h"
#include "tests/persistence/SocialTestDevice.h"
#include "tests/platform/TempFolder.h"

using engine::SocialStatus;
using social_test::SocialTestDevice;

namespace {

TEST(CompletionQueue, RunsDueTasksInOrderAndDelayedOnesLater) {
    engine::CompletionQueue queue;
    std::vector<std::string> ran;
    // A delay of 2 skips two polls: "late" is missing after the first and second poll and runs in
    // the third, although it was posted before everything else.
    queue.post([&] { ran.push_back("late"); }, 2);
    queue.post([&] {
        ran.push_back("first");
        // Posted while a poll is running, so it waits for the next one. If it ran at once, a task
        // that keeps posting itself could hold a single poll forever.
        queue.post([&] { ran.push_back("posted inside"); });
    });
    queue.post([&] { ran.push_back("second"); });
    EXPECT_TRUE(ran.empty());
    queue.poll();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    queue.poll();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "posted inside"}));
    queue.poll();
    EXPECT_EQ(ran.back(), "late");
    EXPECT_EQ(queue.pending(), 0u);
}

TEST(CompletionQueue, AThrowingTaskLeavesTheOthersQueued) {
    engine::CompletionQueue queue;
    std::vector<int> ran;
    queue.post([&] { ran.push_back(1); });
    queue.post([] { throw std::runtime_error("boom"); });
    queue.post([&] { ran.push_back(3); });
    // The exception leaves poll() before the third task runs. The throwing task is used up, so the
    // next poll goes straight on to 3 instead of throwing again.
    EXPECT_THROW(queue.poll(), std::runtime_error);
    EXPECT_EQ(ran, (std::vector<int>{1}));
    queue.poll();
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
}

TEST(LocalSocialCompletions, ArriveOnlyOnPollAndTheEngineFramePolls) {
    TempFolder tmp;
    SocialTestDevice device(tmp / "data", tmp / "cloud");
    engine::LocalSocialService& service = *device.service;
    std::vector<std::string> arrived;
    service.authenticate([&](bool ok, const std::string&) {
        arrived.push_back(ok ? "signed in" : "refused");
        service.reportScore("b", 3, [&](SocialStatus s) { arrived.push_back(toString(s)); });
    });
    EXPECT_TRUE(arrived.empty()) << "the work may be under way on the service's thread";

    engine::Engine engine;
    engine.addSystem(&service);
    engine.tick(1.0f / 60);
    EXPECT_EQ(arrived, (std::vector<std::string>{"signed in"}))
        << "a call made in a completion waits for the next poll";
    engine.tick(1.0f / 60);
    EXPECT_EQ(arrived, (std::vector<std::string>{"signed in", "Success"}));
    engine.removeSystem(&service);
}

// The work runs on the service's thread, but the player signed out in between: the sign-in
// that completes after the sign-out reports failure and leaves the player signed out.
TEST(LocalSocialCompletions, ASignOutHoldsAgainstASignInAskedBeforeIt) {
    TempFolder tmp;
    SocialTestDevice device(tmp / "data", tmp / "cloud");
    engine::LocalSocialService& service = *device.service;
    std::optional<bool> signedIn;
    service.authenticate([&](bool ok, const std::string&) { signedIn = ok; });
    service.signOut();
    service.poll();
    ASSERT_TRUE(signedIn.has_value());
    EXPECT_FALSE(*signedIn);
    EXPECT_FALSE(service.authenticated());
    EXPECT_EQ(device.report("b", 3), SocialStatus::NotAuthenticated);
    EXPECT_TRUE(device.signIn().first) << "a sign-in asked afterwards works";
    EXPECT_EQ(device.report("b", 3), SocialStatus::Success);
}

TEST(LocalSocialFailures, EveryCallNeedsASignedInPlayer) {
    TempFolder tmp;
    SocialTestDevice device(tmp / "data", tmp / "cloud");
    EXPECT_EQ(device.report("b", 1), SocialStatus::NotAuthenticated);
    EXPECT_EQ(device.scores("b").first, SocialStatus::NotAuthenticated);
    EXPECT_EQ(device.names({"x"}).first, SocialStatus::NotAuthenticated);
    EXPECT_EQ(device.progress("a", 1), SocialStatus::NotAuthenticated);
    EXPECT_EQ(device.increment("a", 1), SocialStatus::NotAuthenticated);
    EXPECT_EQ(device.unlock("a"), SocialStatus::NotAuthenticated);
    EXPECT_EQ(device.achievements().first, SocialStatus::NotAuthenticated);
    EXPECT_EQ(device.open("slot").first, SocialStatus::NotAuthenticated);
    // A default-built handle is enough here: the missing sign-in is reported in preference to any
    // complaint about the handle.
    EXPECT_EQ(device.read({}).first, SocialStatus::NotAuthenticated);
    EXPECT_EQ(device.commit({}, "x").first, SocialStatus::NotAuthenticated);
    EXPECT_EQ(device.list().first, SocialStatus::NotAuthenticated);
    EXPECT_EQ(device.remove("slot"), SocialStatus::NotAuthenticated);
}

TEST(LocalSocialFailures, ADamagedDatabaseIsKeptAsideThePlayerToldAndAFreshOneStarted) {
    TempFolder tmp;
    std::filesystem::create_directories(tmp / "data");
    const std::string garbage(8192, '\x5a');
    std::ofstream(tmp / "data" / "social.sqlite", std::ios::binary) << garbage;
    std::ostringstream echo;
    engine::PlayerNotices notices(&echo);
    {
        SocialTestDevice device(tmp / "data", tmp / "cloud", "ada", nullptr, "device", &notices);
        auto [ok, error] = device.signIn();
        EXPECT_TRUE(ok) << error;
        EXPECT_EQ(device.report("b", 1), SocialStatus::Success);
    }
    std::filesystem::path kept;
    for (const auto& entry : std::filesystem::directory_iterator(tmp / "data")) {
        if (entry.path().filename().string().rfind("social.sqlite.unreadable-", 0) == 0)
            kept = entry.path();
    }
    ASSERT_FALSE(kept.empty()) << "the damaged file is kept aside";
    std::ifstream in(kept, std::ios::binary);
    std::string left((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(left, garbage) << "byte for byte";
    const auto told = notices.take();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].kind, engine::PlayerNotice::Kind::FileKeptAside);
    EXPECT_NE(told[0].text.find(kept.string()), std::string::npos) << told[0].text;
    EXPECT_NE(echo.str().find("halvo: the local social data"), std::string::npos) << echo.str();

    SocialTestDevice again(tmp / "data", tmp / "cloud", "ada", nullptr, "device", &notices);
    EXPECT_TRUE(again.signIn().first);
    EXPECT_EQ(notices.pending(), 0u) << "the fresh database opens without a word";
}

TEST(LocalSocialFailures, ADatabaseDamagedWhileInUseGivesCorrupt) {
    TempFolder tmp;
    SocialTestDevice device(tmp / "data", tmp / "cloud");
    ASSERT_TRUE(device.signIn().first);
    ASSERT_EQ(device.report("b", 1), SocialStatus::Success);
    // SQLite may keep recent pages in the write-ahead log beside the main file, so all three are
    // overwritten to leave no good copy. A file that does not exist sets ec and is skipped.
    for (const char* name : {"social.sqlite", "social.sqlite-wal", "social.sqlite-shm"}) {
        std::error_code ec;
        auto size = std::filesystem::file_size(tmp / "data" / name, ec);
        if (ec)
            continue;
        // Opening for both reading and writing does not truncate, so each file keeps its length
        // and only its content changes under the open connection.
        std::fstream f(tmp / "data" / name, std::ios::in | std::ios::out | std::ios::binary);
        f << std::string(size, '\x5a');
    }
    EXPECT_EQ(device.report("b", 2), SocialStatus::Corrupt);
    EXPECT_EQ(device.achievements().first, SocialStatus::Corrupt);
}

}  // namespace
