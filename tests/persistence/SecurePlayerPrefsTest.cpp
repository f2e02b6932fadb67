#include "game/persistence/SecurePlayerPrefs.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <vector>

#include "engine/platform/MemoryPreferences.h"
#include "game/persistence/FrameStamp.h"
#include "game/persistence/LocalSaveSystem.h"
#include "tests/platform/LogCapture.h"
#include "tests/support/ForgottenRun.h"
#include "tests/support/ScopedService.h"

using Halvo::LocalSaveSystem;
using Halvo::SecurePlayerPrefs;

namespace {

const std::string kPass = "Kq7vR2pL9xWm";

// A backend that keeps its completions until the test releases them, as the cloud does.
class DeferredSaveSystem : public Halvo::ISaveSystem {
public:
    void Save(const std::string& data, const std::string& dataname) override {
        slots[dataname] = data;
    }
    void Load(const std::string& hashedKey, LoadCallback callback) override {
        pending.push_back({hashedKey, std::move(callback)});
    }
    // Looks the slot up now and not at the time of the request, so a value saved in between is
    // what the callback gets. The entry stays in the list, which keeps the indexes of the others
    // valid.
    void complete(std::size_t i) {
        auto& p = pending.at(i);
        p.second(slots.count(p.first) ? slots[p.first] : std::string());
    }
    std::map<std::string, std::string> slots;
    std::vector<std::pair<std::string, LoadCallback>> pending;
};

class SecurePlayerPrefsTest : public ::testing::Test {
protected:
    ForgottenRun forgotten;  // class-wide state: forgotten before the test and after it
    engine::MemoryPreferences prefs;
    engine::Engine engine;
    ScopedService<engine::Preferences> device{engine, &prefs};
};

}  // namespace

TEST_F(SecurePlayerPrefsTest, SlotNameIsUpperCaseMd5) {
    std::string slot = SecurePlayerPrefs::GenerateMD5("data");
    // The exact text is pinned because saves already on a device are found by it; another hash or
    // letter case would make them unreachable. MD5 has 16 bytes, hence 32 hex digits.
    EXPECT_EQ(slot, "8D777F385D3DFEC8815D20F7496026DC");
    EXPECT_EQ(slot.size(), 32u);
    for (char c : slot)
        EXPECT_TRUE(std::isdigit(c) || (c >= 'A' && c <= 'F')) << c;
    EXPECT_EQ(SecurePlayerPrefs::GenerateMD5("data"), slot);
    EXPECT_NE(SecurePlayerPrefs::GenerateMD5("backup"), slot);
}

TEST_F(SecurePlayerPrefsTest, StoresEncryptedUnderTheHashedNameAndReadsBack) {
    const std::string json = R"({"version":2,"IapMoney":{"Value":15,"spent":0}})";
    SecurePlayerPrefs::SetString("data", json, kPass, LocalSaveSystem::Instance());
    // One SetString flushes once, so the value does not wait in memory for a later write.
    EXPECT_EQ(prefs.flushCount(), 1);
    ASSERT_EQ(prefs.values().size(), 1u);
    const auto& [name, stored] = *prefs.values().begin();
    EXPECT_EQ(name, SecurePlayerPrefs::GenerateMD5("data"));
    // The field name must not appear in the stored text, which shows that the JSON was not stored
    // as it stands.
    EXPECT_EQ(std::get<std::string>(stored).find("version"), std::string::npos);
    EXPECT_TRUE(SecurePlayerPrefs::HasKey("data"));
    EXPECT_EQ(SecurePlayerPrefs::GetString("data", kPass), json);
}

TEST_F(SecurePlayerPrefsTest, FailedReadsGiveEmptyTextAndKeepTheStoredValue) {
    SecurePlayerPrefs::SetString("data", "progress", kPass, LocalSaveSystem::Instance());
    std::string before = prefs.getString(SecurePlayerPrefs::GenerateMD5("data"));
    // A wrong password, an absent slot and text that is not Base64 give the same empty answer, so
    // a caller cannot tell them apart by it.
    EXPECT_EQ(SecurePlayerPrefs::GetString("data", "another pass"), "");
    EXPECT_EQ(SecurePlayerPrefs::GetString("absent", kPass), "");
    prefs.setString(SecurePlayerPrefs::GenerateMD5("broken"), "%%% not base64");
    EXPECT_EQ(SecurePlayerPrefs::GetString("broken", kPass), "");
    // A failed read must not clear or rewrite the slot, since the stored value may be the player's
    // sole copy.
    EXPECT_EQ(prefs.getString(SecurePlayerPrefs::GenerateMD5("data")), before);
    EXPECT_EQ(prefs.getString(SecurePlayerPrefs::GenerateMD5("broken")), "%%% not base64");
}

TEST_F(SecurePlayerPrefsTest, EmptyStoredValueReadsBackEmpty) {
    prefs.setString(SecurePlayerPrefs::GenerateMD5("data"), "");
    // An empty value still counts as present, so HasKey tells it from an absent slot where
    // GetString does not.
    EXPECT_TRUE(SecurePlayerPrefs::HasKey("data"));
    EXPECT_EQ(SecurePlayerPrefs::GetString("data", kPass), "");
}

TEST_F(SecurePlayerPrefsTest, DeleteStringRemovesOnlyThatSlot) {
    SecurePlayerPrefs::SetString("data", "a", kPass, LocalSaveSystem::Instance());
    SecurePlayerPrefs::SetString("backup", "b", kPass, LocalSaveSystem::Instance());
    SecurePlayerPrefs::DeleteString("data");
    // Deleting a name that has no slot is allowed and leaves the others alone.
    SecurePlayerPrefs::DeleteString("never there");
    EXPECT_FALSE(SecurePlayerPrefs::HasKey("data"));
    EXPECT_EQ(SecurePlayerPrefs::GetString("backup", kPass), "b");
}

TEST_F(SecurePlayerPrefsTest, MissingPasswordOnWriteIsAnError) {
    EXPECT_THROW(SecurePlayerPrefs::SetString("data", "x", "", LocalSaveSystem::Instance()),
                 Halvo::ArgumentMissingError);
    // The missing password is noticed before anything is stored, so the failed call leaves no slot
    // behind.
    EXPECT_FALSE(SecurePlayerPrefs::HasKey("data"));
}

TEST_F(SecurePlayerPrefsTest, LoadDataDecryptsThroughTheBackend) {
    DeferredSaveSystem cloud;
    SecurePlayerPrefs::SetString("data", "cloud json", kPass, cloud);
    std::vector<std::string> got;
    SecurePlayerPrefs::LoadData("data", kPass, cloud,
                                [&](const std::string& s) { got.push_back(s); });
    // LoadData has handed its request to the backend but got nothing yet; the text arrives with
    // complete().
    ASSERT_EQ(cloud.pending.size(), 1u);
    EXPECT_EQ(cloud.pending[0].first, SecurePlayerPrefs::GenerateMD5("data"));
    cloud.complete(0);
    EXPECT_EQ(got, std::vector<std::string>{"cloud json"});
}

// The cloud's copy of the local save is the local stored text itself; any other value, or a
// local text this process did not write, is encrypted anew.
TEST_F(SecurePlayerPrefsTest, ACopyOfTheLocalSaveSendsTheLocalStoredText) {
    const std::string slot = SecurePlayerPrefs::GenerateMD5("data");
    SecurePlayerPrefs::SetString("data", "progress 1", kPass, LocalSaveSystem::Instance());
    const std::string local = prefs.getString(slot);
    DeferredSaveSystem cloud;
    SecurePlayerPrefs::CopyString("data", "progress 1", kPass, cloud);
    EXPECT_EQ(cloud.slots[slot], local);

    SecurePlayerPrefs::CopyString("data", "progress 2", kPass, cloud);
    EXPECT_NE(cloud.slots[slot], local);
    std::string plain;
    EXPECT_TRUE(Halvo::DESEncryption().TryDecrypt(cloud.slots[slot], kPass, plain));
    EXPECT_EQ(plain, "progress 2");

    // Stored text from elsewhere (a save of an earlier run) is never trusted to hold it.
    prefs.setString(slot, "bm90IG1pbmUgYXQgYWxs");
    SecurePlayerPrefs::CopyString("data", "progress 1", kPass, cloud);
    EXPECT_TRUE(Halvo::DESEncryption().TryDecrypt(cloud.slots[slot], kPass, plain));
    EXPECT_EQ(plain, "progress 1");
    EXPECT_THROW(SecurePlayerPrefs::CopyString("data", "x", "", cloud),
                 Halvo::ArgumentMissingError);
}

TEST_F(SecurePlayerPrefsTest, LocalBackendAnswersAtOnceAndEmptyWhenAbsent) {
    std::vector<std::string> got;
    SecurePlayerPrefs::LoadData("data", kPass, LocalSaveSystem::Instance(),
                                [&](const std::string& s) { got.push_back(s); });
    // There is no complete() step: the local backend has called back by the time LoadData returns.
    // An absent slot gives one call with empty text, not silence.
    EXPECT_EQ(got, std::vector<std::string>{""});
}

TEST_F(SecurePlayerPrefsTest, LateCompletionGoesToTheLaterCallbackAndPassword) {
    DeferredSaveSystem cloud;
    // Encrypted with the second password, so the text comes out right only if the answer is
    // decrypted with that one.
    SecurePlayerPrefs::SetString("data", "under second", "second pass", cloud);
    std::vector<std::string> first, second;
    SecurePlayerPrefs::LoadData("data", "first pass", cloud,
                                [&](const std::string& s) { first.push_back(s); });
    SecurePlayerPrefs::LoadData("data", "second pass", cloud,
                                [&](const std::string& s) { second.push_back(s); });
    // Completes the first request, yet the password and callback in force are those of the second
    // load. A second LoadData thus takes over answers still on their way, and the first caller
    // hears nothing.
    cloud.complete(0);
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second, std::vector<std::string>{"under second"});
}

TEST_F(SecurePlayerPrefsTest, UndecryptableCloudValueGivesTheCallbackEmptyText) {
    DeferredSaveSystem cloud;
    cloud.slots[SecurePlayerPrefs::GenerateMD5("data")] = "garbage==";
    std::vector<std::string> got;
    SecurePlayerPrefs::LoadData("data", kPass, cloud,
                                [&](const std::string& s) { got.push_back(s); });
    // The callback is still called, with empty text, so a caller waiting for the answer is not
    // left hanging.
    cloud.complete(0);
    EXPECT_EQ(got, std::vector<std::string>{""});
}

TEST_F(SecurePlayerPrefsTest, DecryptSaveNeedsTheKeyOfAnEarlierLoad) {
    try {
        // Nothing has been loaded since the reset in SetUp(), so there is no password to decrypt
        // with.
        SecurePlayerPrefs::DecryptSave("anything");
        FAIL() << "expected an error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Can't decrypt save without key");
    }
    DeferredSaveSystem cloud;
    SecurePlayerPrefs::SetString("data", "conflict copy", kPass, cloud);
    // Starting the load is enough to set the key: DecryptSave works below while this request is
    // still open.
    SecurePlayerPrefs::LoadData("data", kPass, cloud, nullptr);
    EXPECT_EQ(SecurePlayerPrefs::DecryptSave(""), "");
    EXPECT_EQ(SecurePlayerPrefs::DecryptSave(cloud.slots.begin()->second), "conflict copy");
    cloud.complete(0);  // no callback: nothing to call, nothing breaks
}

TEST_F(SecurePlayerPrefsTest, LogsCarryTheFrameButNeverThePasswordOrValue) {
    LogCapture log;
    // A fixed frame number makes the "@42 " prefix predictable. The source is static, so it is
    // cleared again before the checks.
    Halvo::FrameStamp::setSource([] { return 42; });
    DeferredSaveSystem cloud;
    SecurePlayerPrefs::SetString("data", "value-marker", "pass-marker", cloud);
    SecurePlayerPrefs::LoadData("data", "pass-marker", cloud, [](const std::string&) {});
    cloud.complete(0);
    SecurePlayerPrefs::GetString("data", "pass-marker");
    SecurePlayerPrefs::DeleteString("data");
    Halvo::FrameStamp::setSource({});
    // With no lines captured, the loop below would pass without checking anything.
    ASSERT_FALSE(log.lines().empty());
    for (const auto& line : log.lines()) {
        // rfind from position 0 can match at the start alone, so the stamp has to open the line.
        EXPECT_EQ(line.text.rfind("@42 ", 0), 0u) << line.text;
        EXPECT_EQ(line.text.find("pass-marker"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("value-marker"), std::string::npos) << line.text;
    }
    EXPECT_TRUE(log.anyContains("@42 Deleting Data local"));
    EXPECT_TRUE(log.anyContains("@42 DAL. Empty? false With Callback..."));
}
