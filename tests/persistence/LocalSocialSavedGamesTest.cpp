#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <set>
#include <thread>

#include "engine/platform/SocialNames.h"
#include "tests/persistence/SocialTestDevice.h"
#include "tests/platform/TempFolder.h"

using engine::ConflictChoice;
using engine::SavedGameVersion;
using engine::SocialStatus;
using social_test::SocialTestDevice;
using social_test::textOf;

namespace {

// Two devices of one player sharing a cloud folder, both signed in.
class SavedGames : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running without a session.
    void SetUp() override {
        ASSERT_TRUE(a.signIn().first);
        ASSERT_TRUE(b.signIn().first);
    }

    TempFolder tmp;
    // The shared account and cloud folder make both devices one player, while separate data
    // folders keep their local state apart. The last argument comes back as deviceName in the
    // metadata.
    SocialTestDevice a{tmp / "a", tmp / "cloud", "ada", nullptr, "phone"};
    SocialTestDevice b{tmp / "b", tmp / "cloud", "ada", nullptr, "tablet"};
};

// A resolver that keeps `choice` and writes down what it was shown.
struct RecordingResolver {
    explicit RecordingResolver(ConflictChoice keep) : choice(keep) {}

    ConflictChoice choice;
    std::thread::id mainThread = std::this_thread::get_id();
    int calls = 0;
    std::string stored;
    std::string incoming;
    std::string storedDevice;

    engine::ConflictResolver get() {
        return [this](const SavedGameVersion& s, const SavedGameVersion& i) {
            ++calls;
            // The game's resolver reads the game's state: the service asks it on the main
            // thread, whatever thread does the service's work.
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            stored = textOf(s.bytes);
            incoming = textOf(i.bytes);
            storedDevice = s.metadata.deviceName;
            return choice;
        };
    }
};

TEST_F(SavedGames, ASlotWrittenOnOneDeviceIsReadOnTheOther) {
    auto [status, empty] = a.open("slot");
    ASSERT_EQ(status, SocialStatus::Success);
    // Opening a slot nobody has written succeeds with version 0 and no bytes, and the first commit
    // then makes version 1.
    EXPECT_EQ(empty.metadata.version, 0);
    EXPECT_EQ(a.read(empty).second, "");

    auto [committed, meta] = a.commit(empty, "progress 1", "Saved game at noon", 4200);
    ASSERT_EQ(committed, SocialStatus::Success);
    EXPECT_EQ(meta.version, 1);
    EXPECT_EQ(meta.deviceName, "phone");

    auto [opened, game] = b.open("slot");
    ASSERT_EQ(opened, SocialStatus::Success);
    EXPECT_EQ(game.metadata.version, 1);
    EXPECT_EQ(game.metadata.description, "Saved game at noon");
    EXPECT_EQ(game.metadata.playedTime.count(), 4200);
    EXPECT_EQ(game.metadata.deviceName, "phone");
    EXPECT_EQ(b.read(game).second, "progress 1");
}

TEST_F(SavedGames, ACommitOnAStaleVersionIsAConflictTheNextOpenResolves) {
    struct Case {
        ConflictChoice choice;
        const char* kept;
        std::int64_t version;
    };
    // "base" is version 1 and b's save makes version 2, while a still holds a handle on 1. Keeping
    // the stored side writes nothing, so the version stays 2; keeping the incoming side writes a's
    // bytes as version 3.
    for (const Case& c :
         {Case{ConflictChoice::Stored, "from b", 2}, Case{ConflictChoice::Incoming, "from a", 3}}) {
        SCOPED_TRACE(c.kept);
        // Each case needs its own slot, or the second would not start from version 1.
        const std::string slot = c.choice == ConflictChoice::Stored ? "keep-stored" : "keep-mine";
        ASSERT_EQ(a.save(slot, "base"), SocialStatus::Success);
        auto [s1, fromA] = a.open(slot);
        ASSERT_EQ(b.save(slot, "from b"), SocialStatus::Success);

        EXPECT_EQ(a.commit(fromA, "from a").first, SocialStatus::Conflict);
        EXPECT_EQ(b.load(slot).second, "from b") << "a conflicting commit changes nothing";

        // The refused bytes were kept, and this open offers them as the incoming side against b's
        // stored version.
        RecordingResolver resolver(c.choice);
        auto [opened, game] = a.open(slot, resolver.get());
        ASSERT_EQ(opened, SocialStatus::Success);
        EXPECT_EQ(resolver.calls, 1);
        EXPECT_EQ(resolver.stored, "from b");
        EXPECT_EQ(resolver.incoming, "from a");
        EXPECT_EQ(resolver.storedDevice, "tablet");
        EXPECT_EQ(game.metadata.version, c.version);
        EXPECT_EQ(a.read(game).second, c.kept);
        EXPECT_EQ(b.load(slot).second, c.kept);

        RecordingResolver never(ConflictChoice::Stored);
        a.load(slot, never.get());
        EXPECT_EQ(never.calls, 0) << "a resolved conflict is not offered again";
    }
}

TEST_F(SavedGames, AConflictWithoutAResolverOrWithAFailingOneWaits) {
    ASSERT_EQ(a.save("slot", "base"), SocialStatus::Success);
    auto [s1, fromA] = a.open("slot");
    ASSERT_EQ(b.save("slot", "from b"), SocialStatus::Success);
    ASSERT_EQ(a.commit(fromA, "from a").first, SocialStatus::Conflict);

    EXPECT_EQ(a.open("slot").first, SocialStatus::Conflict);
    // The return type is spelled out because a body that only throws would be deduced as void. An
    // exception counts as no decision, so the conflict stays for the open below.
    auto throwing = [](const SavedGameVersion&, const SavedGameVersion&) -> ConflictChoice {
        throw std::runtime_error("cannot decrypt");
    };
    EXPECT_EQ(a.open("slot", throwing).first, SocialStatus::Conflict);

    RecordingResolver resolver(ConflictChoice::Incoming);
    EXPECT_EQ(a.load("slot", resolver.get()).second, "from a");
    EXPECT_EQ(resolver.calls, 1);
}

TEST_F(SavedGames, ACommitTheCloudCouldNotTakeGoesUpWithTheNextOpen) {
    ASSERT_EQ(a.save("slot", "base"), SocialStatus::Success);
    auto [s1, game] = a.open("slot");
    // Moved aside rather than deleted, so version 1 can come back after the failed commit. The
    // file put in its place makes the cloud unreachable.
    std::filesystem::rename(tmp / "cloud", tmp / "away");
    std::ofstream(tmp / "cloud") << "not a folder";
    EXPECT_EQ(a.commit(game, "offline progress").first, SocialStatus::NetworkError);
    std::filesystem::remove(tmp / "cloud");
    std::filesystem::rename(tmp / "away", tmp / "cloud");

    RecordingResolver resolver(ConflictChoice::Stored);
    // The waiting commit was based on version 1 and the cloud still has version 1, so it goes up
    // as version 2 without asking the resolver.
    auto [opened, again] = a.open("slot", resolver.get());
    EXPECT_EQ(opened, SocialStatus::Success);
    EXPECT_EQ(resolver.calls, 0) << "nothing else was written meanwhile";
    EXPECT_EQ(again.metadata.version, 2);
    EXPECT_EQ(b.load("slot").second, "offline progress");
}

TEST_F(SavedGames, AHandleIsGoodForOneCommitAndOnlyForItsPlayer) {
    auto [s1, game] = a.open("slot");
    ASSERT_EQ(a.commit(game, "one").first, SocialStatus::Success);
    // The first commit used the handle up, so even the same device has to open the slot again
    // before writing more.
    EXPECT_EQ(a.commit(game, "two").first, SocialStatus::BadArgument);
    EXPECT_EQ(a.read(engine::SavedGame{}).first, SocialStatus::BadArgument);

    auto [s2, open] = a.open("slot");
    // Signing in again as the same player does not revive handles from the earlier session.
    a.service->signOut();
    ASSERT_TRUE(a.signIn().first);
    EXPECT_EQ(a.read(open).first, SocialStatus::BadArgument) << "sign-out closes saved games";
}

TEST_F(SavedGames, TheListShowsWrittenSlotsNewestFirstAndDeletionRemovesThem) {
    ASSERT_EQ(a.save("older", "1"), SocialStatus::Success);
    // Sets the two saves a second apart, so that newest first has one right answer.
    a.clock().nowMs += 1000;
    ASSERT_EQ(a.save("newer", "2"), SocialStatus::Success);
    // Opening alone writes no version, so this slot must not appear in b's list.
    a.open("opened-only");
    auto [status, list] = b.list();
    ASSERT_EQ(status, SocialStatus::Success);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].name, "newer");
    EXPECT_EQ(list[1].name, "older");

    // This handle is on version 1, which b then deletes. Reading the slot afresh gives empty
    // content, but committing through the old handle is a conflict and does not bring the slot
    // back.
    auto [s1, stale] = a.open("older");
    EXPECT_EQ(b.remove("older"), SocialStatus::Success);
    // Deleting is about the end state: a slot that never existed counts as deleted.
    EXPECT_EQ(b.remove("never-written"), SocialStatus::Success);
    EXPECT_EQ(b.remove("../older"), SocialStatus::BadArgument);
    ASSERT_EQ(b.list().second.size(), 1u);
    EXPECT_EQ(a.load("older").second, "");
    EXPECT_EQ(a.commit(stale, "late").first, SocialStatus::Conflict)
        << "the version it was opened on is gone";
}

TEST_F(SavedGames, SlotNamesNeverLeaveTheCloudFolder) {
    // The length passed with "a\0b" keeps the zero byte in the name; without it the string would
    // end after the "a" and test an ordinary name.
    const std::string hostile[] = {
        "../escape", "../../escape",         "a/../../escape", "/tmp/escape",
        "",          std::string("a\0b", 3), "sl ot",          std::string(101, 'x')};
    for (const std::string& name : hostile) {
        SCOPED_TRACE(name);
        EXPECT_EQ(a.open(name).first, SocialStatus::BadArgument);
    }
    EXPECT_FALSE(std::filesystem::exists(tmp / "escape"));
    EXPECT_FALSE(std::filesystem::exists(tmp / "cloud" / "escape"));

    // Accepted names, dots included, are stored under their digests in the account's folder.
    ASSERT_EQ(a.save("Data.v1~x", "ok"), SocialStatus::Success);
    ASSERT_EQ(a.save("..", "ok"), SocialStatus::Success);
    std::set<std::string> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(tmp / "cloud")) {
        if (e.path().parent_path().filename() == "saves")
            files.insert(e.path().filename().string());
    }
    // An exact comparison, so it also shows that the refused names left no file in the saves
    // folder.
    EXPECT_EQ(files, (std::set<std::string>{engine::SocialNames::fileStem("Data.v1~x") + ".json",
                                            engine::SocialNames::fileStem("..") + ".json"}));
    EXPECT_EQ(b.load("..").second, "ok");
}

TEST_F(SavedGames, ADamagedCloudSlotIsReportedAndNeverOverwritten) {
    ASSERT_EQ(a.save("slot", "good"), SocialStatus::Success);
    std::filesystem::path file;
    // Only one slot has been written, so the single file below "saves" is the one to damage.
    for (const auto& e : std::filesystem::recursive_directory_iterator(tmp / "cloud")) {
        if (e.path().parent_path().filename() == "saves")
            file = e.path();
    }
    ASSERT_FALSE(file.empty());
    // Opened while the file is still good, so b's commit has to notice the damage itself when it
    // writes.
    auto [s1, game] = b.open("slot");
    // The temporary stream closes at the end of this statement, so the damaged text is on disk
    // before the next open.
    std::ofstream(file, std::ios::trunc) << "{\"format\": 1, \"version\": \"garbage";
    EXPECT_EQ(a.open("slot").first, SocialStatus::Corrupt);
    EXPECT_EQ(b.commit(game, "newer").first, SocialStatus::Corrupt);
    std::ifstream in(file);
    std::string left((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(left, "{\"format\": 1, \"version\": \"garbage");
}

}  // namespace

namespace {

// Commits `rounds` versions to one slot from its own process; exits with how many the cloud
// took (the others met a newer version).
[[noreturn]] void commitFromAnotherProcess(const TempFolder& tmp, const std::string& name,
                                           int rounds) {
    // Leaves through _exit on every path, so no destructor runs in the child, not even for its
    // copy of the parent's temporary folder.
    SocialTestDevice device(tmp / name, tmp / "cloud");
    if (!device.signIn().first)
        _exit(255);
    // Keeping the stored side settles a conflict left by an earlier round without writing a
    // version, so it never adds to the count.
    auto keepStored = [](const SavedGameVersion&, const SavedGameVersion&) {
        return ConflictChoice::Stored;
    };
    int taken = 0;
    for (int i = 0; i < rounds; ++i) {
        if (device.save("slot", name + std::to_string(i), keepStored) == SocialStatus::Success)
            ++taken;
    }
    // An exit status holds only 8 bits and 255 marks a failed sign-in, so `rounds` must stay below
    // 255.
    _exit(taken);
}

TEST(SavedGamesAcrossProcesses, EveryVersionTheCloudTookIsCountedOnce) {
    TempFolder tmp;
    {
        // The block closes this device before the first fork, so the children don't inherit an
        // open service.
        SocialTestDevice first(tmp / "first", tmp / "cloud");
        ASSERT_TRUE(first.signIn().first);  // the account exists before the race starts
    }
    constexpr int kRounds = 15;
    std::vector<pid_t> children;
    for (const char* name : {"p1", "p2", "p3"}) {
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        // The call never returns, which keeps a child from carrying on with the loop and forking
        // children of its own.
        if (pid == 0)
            commitFromAnotherProcess(tmp, name, kRounds);
        children.push_back(pid);
    }
    int taken = 0;
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_NE(WEXITSTATUS(status), 255);
        taken += WEXITSTATUS(status);
    }
    // Its data folder is new, so the version it sees comes from the cloud. If the children report
    // 7, 15 and 3, it must be 25; two of them writing the same version would leave it lower.
    SocialTestDevice reader(tmp / "reader", tmp / "cloud");
    ASSERT_TRUE(reader.signIn().first);
    auto [status, game] = reader.open("slot");
    ASSERT_EQ(status, SocialStatus::Success);
    EXPECT_GT(taken, 0);
    EXPECT_EQ(game.metadata.version, taken) << "no two processes wrote the same version";
}

}  // namespace
