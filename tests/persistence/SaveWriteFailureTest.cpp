/*
 * Checks that a save which cannot be written leaves the previous one intact and readable. SetUp()
 * stores an encrypted save and remembers the file's bytes; a child process then tries to replace
 * it under a read-only folder or a tiny file size limit. The parent compares the bytes, opens the
 * file afresh and decrypts it. The child passes its verdict back as an exit code, since its
 * captured log is not visible to the parent.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <fstream>
#include <sstream>

#include "engine/platform/FilePreferences.h"
#include "game/persistence/LocalSaveSystem.h"
#include "game/persistence/SecurePlayerPrefs.h"
#include "tests/platform/ChildProcess.h"
#include "tests/platform/LogCapture.h"
#include "tests/platform/TempFolder.h"
#include "tests/support/ScopedService.h"

using engine::FilePreferences;
using Halvo::LocalSaveSystem;
using Halvo::SecurePlayerPrefs;

namespace {

const std::string kPass = "test-pass-12";
const std::string kOldSave = R"({"version":3,"money":15})";

enum class Trouble { ReadOnlyFolder, FullDisk };

// The player's encrypted save is already on disk; then a write of a new save meets trouble.
class SaveWriteFailure : public ::testing::TestWithParam<Trouble> {
protected:
    void SetUp() override {
        {
            // The inner block ends the store and its registration before the file is read, so no
            // open store is left when the trouble starts.
            FilePreferences prefs(file);
            ScopedService<engine::Preferences> device(engine, &prefs);
            SecurePlayerPrefs::SetString("data", kOldSave, kPass, LocalSaveSystem::Instance());
        }
        // Readable for everyone, because the child may run as another user and must still be able
        // to load the old save.
        std::filesystem::permissions(file, std::filesystem::perms(0644));
        before = readAll();
    }
    void TearDown() override {
        // A folder without write permission could not be emptied, so the permission is restored
        // here even when the test stopped early.
        std::filesystem::permissions(dir.path(), std::filesystem::perms(0755));
    }
    std::string readAll() const {
        std::ifstream in(file, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // In a child process (so that the limits and the user change stay there): tries to save
    // a new document; 0 when the write failed with a logged error, as it must.
    int saveUnderTrouble() {
        // The second argument asks for the user change. The read-only case needs it because root
        // ignores permission bits.
        return runInChild(
            [&] {
                if (GetParam() == Trouble::FullDisk) {
                    // By default SIGXFSZ ends the process when the limit is passed; ignored, the
                    // write fails with an error that the code has to handle.
                    signal(SIGXFSZ, SIG_IGN);
                    // 64 bytes are far below the 2000 characters saved, so the write cannot
                    // complete.
                    rlimit limit{64, 64};
                    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
                        return 10;
                }
                LogCapture log;
                FilePreferences prefs(file);
                ScopedService<engine::Preferences> device(engine, &prefs);
                SecurePlayerPrefs::SetString("data", std::string(2000, 'n'), kPass,
                                             LocalSaveSystem::Instance());
                return log.count(engine::LogLevel::Error) >= 1 ? 0 : 1;
            },
            GetParam() == Trouble::ReadOnlyFolder);
    }
    engine::Engine engine;
    TempFolder dir;
    // Uses dir in its initializer and so has to stay declared after it.
    std::filesystem::path file = dir / FilePreferences::kFileName;
    std::string before;
};

}  // namespace

TEST_P(SaveWriteFailure, KeepsThePreviousSaveReadable) {
    if (GetParam() == Trouble::ReadOnlyFolder)
        std::filesystem::permissions(dir.path(), std::filesystem::perms(0555));
    EXPECT_EQ(saveUnderTrouble(), 0);
    std::filesystem::permissions(dir.path(), std::filesystem::perms(0755));
    EXPECT_EQ(readAll(), before);
    FilePreferences prefs(file);
    ASSERT_EQ(prefs.opened(), FilePreferences::Opened::Loaded);
    ScopedService<engine::Preferences> device(engine, &prefs);
    EXPECT_EQ(SecurePlayerPrefs::GetString("data", kPass), kOldSave);
    // The preferences file must be the sole entry, so a failed write may not leave a temporary
    // file behind.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename(), FilePreferences::kFileName);
}

INSTANTIATE_TEST_SUITE_P(Storage, SaveWriteFailure,
                         ::testing::Values(Trouble::ReadOnlyFolder, Trouble::FullDisk),
                         [](const auto& info) {
                             return info.param == Trouble::FullDisk ? "FullDisk" : "ReadOnlyFolder";
                         });
