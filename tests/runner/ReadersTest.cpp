/*
 * Runs the whole program in-process against paths that are awkward to read or write: a FIFO, an
 * endless device, a folder and a full device. The fixture creates these in a temporary folder, and
 * its run method adds the headless and data folder arguments and collects exit code and output.
 * The tests then compare exit codes and messages, which tell a refused start (2) from a run that
 * failed (1) or went on after a warning (0).
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "RunnerFixture.h"

using runner_test::RunResult;

namespace {

// The runs below have their data folder in the test's own temporary folder.
class Readers : public ::testing::Test {
protected:
    // Opening a FIFO for reading blocks until a writer appears, and /dev/zero never reaches an
    // end. A reader that did not check the file's type first would hang the test here.
    void SetUp() override {
        std::filesystem::create_directory(dir / "data");
        ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
        std::filesystem::create_symlink("/dev/zero", dir / "zero");
        std::filesystem::create_directory(dir / "folder");
    }
    // Unlike the fixture header's function of the same name, which it hides, this uses a data
    // folder that outlives the call, so a test can put files there beforehand and look at them
    // afterwards.
    RunResult run(std::vector<std::string> args) {
        std::vector<std::string> all = {"--headless", "--data-dir", (dir / "data").string()};
        all.insert(all.end(), args.begin(), args.end());
        std::ostringstream out, err;
        RunResult r;
        r.code = halvo::app::runApp(all, out, err);
        r.out = out.str();
        r.err = err.str();
        return r;
    }
    std::string at(const char* name) { return (dir / name).string(); }
    TempFolder dir;
};

}  // namespace

TEST_F(Readers, AConfigurationThatIsNoFileStopsTheStartAtOnce) {
    for (const char* name : {"fifo", "zero", "folder"}) {
        SCOPED_TRACE(name);
        const RunResult r = run({"--frames", "1", "--config", at(name)});
        EXPECT_EQ(r.code, 2);
        // Compares the whole of the error output, so a second message would fail the test as well.
        EXPECT_EQ(r.err, "halvo: bad configuration: " + at(name) +
                             ": cannot be read: is not a regular file (" +
                             (name == std::string("fifo")   ? "a FIFO"
                              : name == std::string("zero") ? "a device"
                                                            : "a folder") +
                             ")\n");
    }
}

TEST_F(Readers, AnInputScriptThatIsNoFileIsRefused) {
    for (const char* name : {"fifo", "zero", "folder"}) {
        SCOPED_TRACE(name);
        const RunResult r = run({"--mode", "BasicStage", "--frames", "1", "--input", at(name)});
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(r.err.rfind(
                      "halvo: cannot read input file '" + at(name) + "': is not a regular file", 0),
                  0u)
            << r.err;
    }
}

TEST_F(Readers, AnInputScriptMayStartWithAByteOrderMark) {
    // The byte-order mark is a literal of its own because a hex escape takes in all hex digits
    // that follow: joined to the text, \xBF would swallow the 0 of "0.1".
    runner_test::writeFile(dir / "bom.txt",
                           "\xEF\xBB\xBF"
                           "0.1 down 0.5 0.5\n0.2 up 0.5 0.5\n");
    const RunResult r =
        run({"--mode", "BasicStage", "--frames", "30", "--input", at("bom.txt"), "--report"});
    EXPECT_EQ(r.code, 0) << r.err;
}

TEST_F(Readers, ATraceThatCannotBeWrittenFailsTheRun) {
    // /dev/full can be opened, but writes to it fail as on a full disk, so the error comes from
    // writing and not from opening.
    const RunResult r = run({"--mode", "BasicStage", "--frames", "30", "--trace", "/dev/full"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "halvo: cannot write trace file '/dev/full'\n");
}

TEST_F(Readers, APreferencesFileInTheWayIsKeptAsideAndThePlayerIsTold) {
    for (const char* name : {"fifo", "zero"}) {
        SCOPED_TRACE(name);
        const auto prefs = dir / "data" / "preferences.json";
        // Moves the FIFO, or the link itself and not its target, to where the preferences belong.
        // In the second round this replaces the plain file that the first run left there.
        std::filesystem::rename(dir / name, prefs);
        const RunResult r = run({"--frames", "1"});
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.err.rfind("halvo: the preferences in " + prefs.string() +
                                  " could not all be read (is not a regular file",
                              0),
                  0u)
            << r.err;
        // What follows ".unreadable-" is left open. The check after this one uses symlink_status,
        // which does not follow links, so a leftover link would not count as a plain file.
        EXPECT_NE(r.err.find("; the file was kept as " + prefs.string() + ".unreadable-"),
                  std::string::npos)
            << r.err;
        // Out of the way: the game's own write made a plain file there.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(prefs)));
    }
}

TEST_F(Readers, WindowFlagsAreCheckedHeadlessToo) {
    // A headless run has no use for a window size, yet a malformed one still ends it with code 2.
    const RunResult r = run({"--frames", "1", "--size", "abc"});
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.err.rfind("halvo: --size needs WxH", 0), 0u) << r.err;
}
