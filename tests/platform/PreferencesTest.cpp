/*
 * Checks typed preferences in memory and in a JSON file, with most of the weight on what happens
 * when the file is damaged, blocked or cannot be written. A file store reads its file on
 * construction, keeps changes in memory and writes them on flush; the opened state tells how the
 * read went. Damaged content is kept aside under another name, and the player is told through a
 * notice queue. Tests that need denied access or a file-size limit run the store in a child
 * process and get the result back as an exit code.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cmath>

#include <csignal>
#include <fstream>
#include <sstream>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/FilePreferences.h"
#include "engine/platform/FileReader.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/platform/PlayerNotices.h"
#include "tests/platform/ChildProcess.h"
#include "tests/platform/LogCapture.h"
#include "tests/platform/TempFolder.h"

using engine::FilePreferences;
using engine::MemoryPreferences;

namespace {

void writeFile(const std::filesystem::path& p, const std::string& content) {
    std::ofstream(p, std::ios::binary) << content;
}

// A failed read becomes a visible marker, so a comparison fails with a readable difference instead
// of dereferencing an empty optional.
std::string readFile(const std::filesystem::path& p) {
    return engine::FileReader::read(p, engine::FileReader::kPreferencesLimit)
        .text.value_or("<unreadable>");
}

}  // namespace

TEST(Preferences, TypedValuesAndFallbacks) {
    MemoryPreferences prefs;
    EXPECT_EQ(prefs.getString("missing", "none"), "none");
    EXPECT_EQ(prefs.getInt("missing", 7), 7);
    EXPECT_FALSE(prefs.hasKey("missing"));

    prefs.setInt("sawGDPR", 1);
    prefs.setFloat("volume", 0.25f);
    prefs.setString("name", "Zoë");
    EXPECT_EQ(prefs.getInt("sawGDPR"), 1);
    EXPECT_FLOAT_EQ(prefs.getFloat("volume"), 0.25f);
    EXPECT_EQ(prefs.getString("name"), "Zoë");
    // A key read as another type behaves as a missing one.
    EXPECT_EQ(prefs.getString("sawGDPR", "x"), "x");
    EXPECT_EQ(prefs.getInt("name", -1), -1);
    EXPECT_FLOAT_EQ(prefs.getFloat("sawGDPR", 2.5f), 2.5f);

    // Setting a key again replaces its type along with its value, so the former integer is gone
    // and the integer read gives its fallback.
    prefs.setString("sawGDPR", "now a text");
    EXPECT_EQ(prefs.getInt("sawGDPR", -1), -1);
    prefs.deleteKey("sawGDPR");
    EXPECT_FALSE(prefs.hasKey("sawGDPR"));
    prefs.deleteAll();
    EXPECT_TRUE(prefs.values().empty());
}

// JSON has no form for NaN or infinity, and its text has to be valid UTF-8. The four refused calls
// log one error each and store nothing: "k" keeps its old value and "f" never comes into being.
TEST(Preferences, RefusesValuesWithoutAStoredForm) {
    LogCapture log;
    MemoryPreferences prefs;
    prefs.setString("k", "old");
    EXPECT_FALSE(prefs.setString("k", "bad \xFF bytes"));
    EXPECT_FALSE(prefs.setString("bad \xC3", "v"));
    EXPECT_FALSE(prefs.setFloat("f", std::nanf("")));
    EXPECT_FALSE(prefs.setFloat("f", INFINITY));
    EXPECT_EQ(prefs.getString("k"), "old");
    EXPECT_FALSE(prefs.hasKey("f"));
    EXPECT_EQ(log.count(engine::LogLevel::Error), 4);
}

TEST(FilePreferences, RoundTripsEveryTypeThroughTheFile) {
    TempFolder dir;
    auto file = dir / FilePreferences::kFileName;
    {
        // This store is gone before the second one is built, so the values read below can only
        // have come from the file.
        FilePreferences prefs(file);
        EXPECT_EQ(prefs.opened(), FilePreferences::Opened::Fresh);
        prefs.setInt("sawGDPR", 1);
        prefs.setInt("min", INT32_MIN);
        prefs.setFloat("tenth", 0.1f);
        prefs.setFloat("whole", 2.0f);
        prefs.setString("text", "\"quoted\" \\ line\nbreak ★");
        prefs.setString("empty", "");
        ASSERT_TRUE(prefs.flush());
    }
    FilePreferences again(file);
    EXPECT_EQ(again.opened(), FilePreferences::Opened::Loaded);
    EXPECT_EQ(again.getInt("sawGDPR"), 1);
    EXPECT_EQ(again.getInt("min"), INT32_MIN);
    // Compared exactly and not approximately: the digits written for 0.1f have to lead back to the
    // very same float.
    EXPECT_EQ(again.getFloat("tenth"), 0.1f);
    // A float that happens to be whole stays a float.
    EXPECT_EQ(again.getFloat("whole", -1), 2.0f);
    EXPECT_EQ(again.getString("text"), "\"quoted\" \\ line\nbreak ★");
    // Asks for the key itself, because an empty string read back would look the same as an empty
    // fallback.
    EXPECT_TRUE(again.hasKey("empty"));
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::others_read,
              std::filesystem::perms::none);
}

TEST(FilePreferences, NothingIsWrittenUntilFlush) {
    TempFolder dir;
    auto file = dir / FilePreferences::kFileName;
    FilePreferences prefs(file);
    prefs.setInt("a", 1);
    EXPECT_FALSE(std::filesystem::exists(file));
    ASSERT_TRUE(prefs.flush());
    prefs.deleteKey("a");
    // Each temporary store reads the file afresh. The deletion has so far happened only in memory,
    // so the file still gives 1 until the next flush.
    EXPECT_EQ(FilePreferences(file).getInt("a"), 1);
    ASSERT_TRUE(prefs.flush());
    EXPECT_FALSE(FilePreferences(file).hasKey("a"));
}

class UnreadablePreferencesFile : public ::testing::TestWithParam<std::string> {};

// The damaged file moves away with its bytes unchanged, and the next flush writes a new file in
// the old place. The copy is read again at the end to show that saving does not overwrite it.
TEST_P(UnreadablePreferencesFile, IsKeptAsideAndTheGameStartsEmpty) {
    LogCapture log;
    TempFolder dir;
    auto file = dir / FilePreferences::kFileName;
    writeFile(file, GetParam());
    FilePreferences prefs(file);
    ASSERT_EQ(prefs.opened(), FilePreferences::Opened::Recovered);
    EXPECT_TRUE(prefs.values().empty());
    EXPECT_EQ(readFile(prefs.keptAside()), GetParam());
    EXPECT_NE(prefs.keptAside().filename().string().find("preferences.json.unreadable-"),
              std::string::npos);
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 1);

    prefs.setInt("fresh", 1);
    ASSERT_TRUE(prefs.flush());
    EXPECT_EQ(FilePreferences(file).getInt("fresh"), 1);
    EXPECT_EQ(readFile(prefs.keptAside()), GetParam());
}

// The length of 10 is passed because the text begins with a zero byte: 3 control bytes and the 7
// letters of "garbage". Without it the string would end at once and repeat the empty case. The
// fifth entry is valid JSON but has no format field, and the last has an invalid UTF-8 byte inside
// a value.
INSTANTIATE_TEST_SUITE_P(
    Content, UnreadablePreferencesFile,
    ::testing::Values(
        std::string("{\"format\":\"halvo-preferences\",\"version\":1,\"values\":{\"a\":"),
        std::string("\x00\x01\x02garbage", 10), std::string(""), std::string("[1,2,3]"),
        std::string("{\"values\":{\"a\":1}}"),
        std::string("{\"format\":\"halvo-preferences\",\"values\":{\"a\":\"\xFF\"}}")));

TEST(FilePreferences, PartlyReadableFileKeepsWhatItCanAndACopy) {
    LogCapture log;
    TempFolder dir;
    auto file = dir / FilePreferences::kFileName;
    // Two of the four values cannot be taken over: a list is no preference type, and 99999999999
    // is above the 32-bit maximum of 2147483647. The log line counts both.
    const std::string text =
        R"({"format":"halvo-preferences","version":1,"values":{"good":5,"list":[1],"huge":99999999999,"name":"x"}})";
    writeFile(file, text);
    FilePreferences prefs(file);
    EXPECT_EQ(prefs.opened(), FilePreferences::Opened::Recovered);
    EXPECT_EQ(prefs.getInt("good"), 5);
    EXPECT_EQ(prefs.getString("name"), "x");
    EXPECT_FALSE(prefs.hasKey("list"));
    EXPECT_FALSE(prefs.hasKey("huge"));
    EXPECT_EQ(readFile(prefs.keptAside()), text);
    // Unlike a wholly unreadable file, this one is copied and not moved: the original stays in
    // place with the same text until something is flushed.
    EXPECT_EQ(readFile(file), text);
    EXPECT_TRUE(log.anyContains("2 value(s)"));
}

// Root ignores permissions, so the children below drop to an ordinary user first.
class ProtectedFolder : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::permissions(dir.path(), std::filesystem::perms(0755));
        writeFile(file, original);
    }
    // Runs after failed tests too. A folder left at 0555 would stop an ordinary user from deleting
    // its entries, so write access has to return before the temporary folder is cleaned up.
    void TearDown() override {
        std::filesystem::permissions(dir.path(), std::filesystem::perms(0755));
        std::filesystem::permissions(file, std::filesystem::perms(0644));
    }
    // Has to stay above the file member: members are initialized in declaration order, and the
    // path below is built from this folder.
    TempFolder dir;
    std::filesystem::path file = dir / FilePreferences::kFileName;
    const std::string original = R"({"format":"halvo-preferences","version":1,"values":{"a":1}})";
};

TEST_F(ProtectedFolder, ReadOnlyFolderFailsTheWriteAndKeepsTheOldContent) {
    std::filesystem::permissions(file, std::filesystem::perms(0444));
    // Without write permission on the folder no entry in it can be created, renamed or removed, so
    // neither a temporary file nor a replacement can appear.
    std::filesystem::permissions(dir.path(), std::filesystem::perms(0555));
    // A failed expectation inside another process would not be counted here, so the lambda returns
    // a different number for each failed check and 0 for success. The number in the test output
    // tells which check it was.
    int code = runInChild(
        [&] {
            LogCapture log;
            FilePreferences prefs(file);
            if (prefs.getInt("a") != 1)
                return 1;
            prefs.setInt("a", 2);
            if (prefs.flush())
                return 2;
            if (log.count(engine::LogLevel::Error) != 1)
                return 3;
            if (prefs.getInt("a") != 2)
                return 4;  // still pending in memory
            return 0;
        },
        true);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(readFile(file), original);
}

// Mode 0000 stops the file from being read and 0555 on the folder stops it from being moved.
// Saving now would destroy content nobody has seen, so the store locks itself and refuses to
// flush. Opening and the refused flush together account for two error lines.
TEST_F(ProtectedFolder, UnreadableFileThatCannotBeMovedLocksTheStore) {
    std::filesystem::permissions(file, std::filesystem::perms(0000));
    std::filesystem::permissions(dir.path(), std::filesystem::perms(0555));
    int code = runInChild(
        [&] {
            LogCapture log;
            FilePreferences prefs(file);
            if (prefs.opened() != FilePreferences::Opened::Locked)
                return 1;
            prefs.setInt("a", 5);
            if (prefs.flush())
                return 2;
            if (log.count(engine::LogLevel::Error) != 2)
                return 3;
            return 0;
        },
        true);
    EXPECT_EQ(code, 0);
    // Read access has to return first, or an ordinary user running the test would get the
    // "<unreadable>" marker here instead of the content.
    std::filesystem::permissions(file, std::filesystem::perms(0644));
    EXPECT_EQ(readFile(file), original);
}

TEST_F(ProtectedFolder, FullDiskFailsTheWriteAndLeavesNoTemporaryFile) {
    int code = runInChild([&] {
        // A file-size limit makes the write fail the way a full disk does.
        signal(SIGXFSZ, SIG_IGN);
        // Both the soft and the hard limit are 16 bytes, far below the 4096 characters stored
        // next. The limit holds for the whole process, which is why the child carries it and not
        // the test program.
        rlimit limit{16, 16};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 10;
        LogCapture log;
        FilePreferences prefs(file);
        prefs.setString("big", std::string(4096, 'x'));
        if (prefs.flush())
            return 1;
        if (!log.anyContains("previous content kept"))
            return 2;
        return 0;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(readFile(file), original);
    // The preferences file has to be the only entry left; a temporary file abandoned after the
    // failed write would have another name.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        EXPECT_EQ(entry.path().filename(), FilePreferences::kFileName);
    }
}

TEST_F(ProtectedFolder, ThePlayerIsToldOnceWhenNothingCanBeWritten) {
    std::filesystem::permissions(file, std::filesystem::perms(0000));
    std::filesystem::permissions(dir.path(), std::filesystem::perms(0555));
    int code = runInChild(
        [&] {
            std::ostringstream echo;
            engine::PlayerNotices notices(&echo);
            FilePreferences prefs(file, &notices);
            prefs.setInt("a", 5);
            // The result is ignored on purpose: the call only gives the store a second occasion to
            // post. Exactly one notice is expected from opening and flushing together.
            prefs.flush();
            auto told = notices.take();
            if (told.size() != 1 || told[0].kind != engine::PlayerNotice::Kind::StorageLocked)
                return 1;
            if (echo.str().rfind("halvo: the preferences in " + file.string(), 0) != 0)
                return 2;
            if (echo.str().find("nothing will be written") == std::string::npos)
                return 3;
            return 0;
        },
        true);
    EXPECT_EQ(code, 0);
}

// The file stays readable here, so the store opens normally and is not locked; only the write
// fails. That is why the expected kind is WriteFailed and not StorageLocked.
TEST_F(ProtectedFolder, AFailedWriteIsToldOnceUntilAWriteWorksAgain) {
    std::filesystem::permissions(dir.path(), std::filesystem::perms(0555));
    int code = runInChild(
        [&] {
            engine::PlayerNotices notices;
            FilePreferences prefs(file, &notices);
            prefs.setInt("a", 2);
            // The second flush runs only if the first returned false, so getting past this line
            // means that two writes failed. The queue must still hold a single notice.
            if (prefs.flush() || prefs.flush())
                return 1;
            auto told = notices.take();
            if (told.size() != 1 || told[0].kind != engine::PlayerNotice::Kind::WriteFailed)
                return 2;
            return 0;
        },
        true);
    EXPECT_EQ(code, 0);
}

namespace {

int asideCopies(const std::filesystem::path& folder) {
    int n = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        n += entry.path().filename().string().find(".unreadable-") != std::string::npos ? 1 : 0;
    return n;
}

}  // namespace

TEST(FilePreferences, APartlyReadableFileIsKeptAsideOnceOverManyStarts) {
    LogCapture log;
    TempFolder dir;
    auto file = dir / FilePreferences::kFileName;
    const std::string text =
        R"({"format":"halvo-preferences","version":1,"values":{"good":5,"list":[1]}})";
    writeFile(file, text);
    std::ostringstream echo;
    engine::PlayerNotices notices(&echo);
    std::filesystem::path first;
    // Nothing is flushed in the loop, so the damaged file stays as it is and each start recovers
    // it again. Finding the same content already kept, the store reuses the first copy, and
    // keptAside gives the same path on all five starts.
    for (int start = 0; start < 5; ++start) {
        FilePreferences prefs(file, &notices);
        ASSERT_EQ(prefs.opened(), FilePreferences::Opened::Recovered);
        EXPECT_EQ(prefs.getInt("good"), 5);
        if (start == 0)
            first = prefs.keptAside();
        EXPECT_EQ(prefs.keptAside(), first);
    }
    EXPECT_EQ(asideCopies(dir.path()), 1);
    EXPECT_EQ(notices.take().size(), 1u);  // told when it was kept, not at every start
    EXPECT_NE(echo.str().find("kept as " + first.string()), std::string::npos) << echo.str();

    // Other content is other news: it gets its own copy.
    writeFile(file, R"({"format":"halvo-preferences","version":1,"values":{"list":[2]}})");
    FilePreferences changed(file, &notices);
    // The count goes from 1 to 2, so the earlier copy is neither replaced nor removed when new
    // content is kept.
    EXPECT_EQ(asideCopies(dir.path()), 2);
}

// Each case puts something at the path that should not be read: a FIFO could block, /dev/zero
// never ends, a folder has no text, and the last file is one byte over the limit. All are moved
// away, one notice is posted for each, and the freed path can be written again.
TEST(FilePreferences, NoFileInItsPlaceIsReadAndAllIsMovedAside) {
    LogCapture log;
    const struct {
        const char* name;
        // The lambdas capture nothing, so they convert to this plain pointer. The void return type
        // is needed too, since ASSERT_EQ leaves the function with a bare return.
        void (*make)(const std::filesystem::path&);
    } cases[] = {
        {"FIFO", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"link to /dev/zero",
         [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/zero", p); }},
        {"folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }},
        {"file over the limit",
         [](const std::filesystem::path& p) {
             std::ofstream(p) << "{";
             ASSERT_EQ(::truncate(p.c_str(), engine::FileReader::kPreferencesLimit + 1), 0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        auto file = dir / FilePreferences::kFileName;
        c.make(file);
        engine::PlayerNotices notices;
        FilePreferences prefs(file, &notices);
        EXPECT_EQ(prefs.opened(), FilePreferences::Opened::Recovered);
        EXPECT_TRUE(prefs.values().empty());
        // symlink_status looks at the entry itself and does not follow a link, so the check asks
        // whether the link is gone and not whether its target exists.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(file)));
        EXPECT_EQ(notices.pending(), 1u);
        prefs.setInt("fresh", 1);
        ASSERT_TRUE(prefs.flush());
        EXPECT_EQ(FilePreferences(file).getInt("fresh"), 1);
    }
}
