#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <sstream>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/BackgroundWriter.h"
#include "engine/platform/FilePreferences.h"
#include "game/persistence/DESEncryption.h"
#include "tests/persistence/SaveFixture.h"
#include "tests/platform/TempFolder.h"

using engine::AtomicFile;
using Halvo::IapMoney;
using persistence_test::kPass;

namespace {

// The game saving into a real preferences file through its writer thread, as the front-ends
// do, with the file calls of every write open to a fault.
class SaveOnDisk : public persistence_test::SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        file = std::make_unique<engine::FilePreferences>(path, &deviceNotices);
        writer.setCompletion([this](const engine::BackgroundWriter::Outcome& o) {
            file->writeFinished(o.ok, o.error, o.ticket);
        });
        file->setBackgroundWriter(&writer);
        storage = file.get();
        notices = &deviceNotices;
        registerDevice(device);
    }
    void TearDown() override {
        AtomicFile::setFault({});
        writer.drain();
        SaveFixture::TearDown();
    }
    // One frame of play that changes the progress, its write waited for.
    void playAndSave() {
        IapMoney::Instance().Win(1, "test");
        frame();
        writer.drain();
    }
    // The balance in the save as a new start would read it from the disk.
    int moneyOnDisk() const {
        engine::FilePreferences reader(path);
        std::string plain;
        Halvo::DESEncryption().TryDecrypt(
            reader.getString(Halvo::SecurePlayerPrefs::GenerateMD5("data")), kPass, plain);
        const auto doc = nlohmann::json::parse(plain, nullptr, false);
        return doc.is_object() ? doc["IapMoney"]["Value"].get<int>() : -1;
    }
    int linesTold() const {
        const std::string text = told.str();
        return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    }
    bool onlyThePreferencesInTheFolder() const {
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
            if (entry.path().filename() != engine::FilePreferences::kFileName)
                return false;
        }
        return true;
    }

    TempFolder dir;
    std::filesystem::path path = dir / engine::FilePreferences::kFileName;
    std::ostringstream told;
    engine::PlayerNotices deviceNotices{&told};
    engine::BackgroundWriter writer;
    std::unique_ptr<engine::FilePreferences> file;
};

struct FailingCall {
    AtomicFile::Call call;
    int error;
    const char* name;
};

class SaveIoErrorSweep : public SaveOnDisk, public ::testing::WithParamInterface<FailingCall> {};

TEST_P(SaveIoErrorSweep, EachFailingCallKeepsTheLastSaveAndIsToldOnce) {
    start();
    playAndSave();
    ASSERT_EQ(moneyOnDisk(), 16);
    ASSERT_EQ(linesTold(), 0);

    std::atomic<int> failures{0};
    AtomicFile::setFault([&](AtomicFile::Call call, const std::filesystem::path&) {
        return call == GetParam().call && failures++ == 0 ? GetParam().error : 0;
    });
    playAndSave();
    EXPECT_EQ(failures.load(), 1) << "the call was made, and failed once";
    const bool renamed = GetParam().call == AtomicFile::Call::SyncFolder;
    // A write whose folder sync failed is in place, only not confirmed as lasting.
    EXPECT_EQ(moneyOnDisk(), renamed ? 17 : 16) << "the last completed save is whole";
    EXPECT_TRUE(onlyThePreferencesInTheFolder()) << "no temporary file is left behind";
    EXPECT_EQ(linesTold(), 1) << told.str();
    frame();  // the notice reaches the dialog
    EXPECT_EQ(doubles.log->count("information |The preferences"), 1u)
        << "the notice reaches the dialog";

    playAndSave();
    EXPECT_EQ(moneyOnDisk(), 18) << "the next save works once the error is gone";
    playAndSave();
    EXPECT_EQ(moneyOnDisk(), 19);
    EXPECT_EQ(linesTold(), 1) << "told once: " << told.str();
    EXPECT_EQ(doubles.log->count("information |"), 1u) << "and shown once";
    Halvo::ConfirmBox::informationQueue().clear();
}

INSTANTIATE_TEST_SUITE_P(Calls, SaveIoErrorSweep,
                         ::testing::Values(FailingCall{AtomicFile::Call::Open, ENOSPC, "Open"},
                                           FailingCall{AtomicFile::Call::Write, ENOSPC, "Write"},
                                           FailingCall{AtomicFile::Call::Sync, EIO, "Sync"},
                                           FailingCall{AtomicFile::Call::Close, EIO, "Close"},
                                           FailingCall{AtomicFile::Call::Rename, EIO, "Rename"},
                                           FailingCall{AtomicFile::Call::SyncFolder, EIO,
                                                       "SyncFolder"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveOnDisk, AFullDiskIsToldOnceAndAgainOnlyAfterAWriteWorked) {
    start();
    playAndSave();
    std::atomic<bool> full{true};
    AtomicFile::setFault([&](AtomicFile::Call call, const std::filesystem::path&) {
        return full && call == AtomicFile::Call::Write ? ENOSPC : 0;
    });
    for (int i = 0; i < 50; ++i)
        playAndSave();
    EXPECT_EQ(moneyOnDisk(), 16);
    EXPECT_EQ(linesTold(), 1) << told.str();
    EXPECT_NE(told.str().find("No space left on device"), std::string::npos) << told.str();
    full = false;
    playAndSave();
    EXPECT_EQ(moneyOnDisk(), 67);
    full = true;
    playAndSave();
    EXPECT_EQ(linesTold(), 2) << "a new failure after a write that worked is told again";
    Halvo::ConfirmBox::informationQueue().clear();
}

}  // namespace
