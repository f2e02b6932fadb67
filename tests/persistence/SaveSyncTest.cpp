/*
 * Plays the exchange between the local save and a cloud against an in-memory cloud that answers
 * during the call. signIn() picks the account, installs the cloud in SaveManager and starts the
 * sync, so the results can be checked as soon as it returns. The tests then look at both sides:
 * cloudDocument() decrypts what the cloud holds, and stored() or SecurePlayerPrefs shows the
 * device.
 */
#include <gtest/gtest.h>

#include <map>

#include "game/persistence/ICloudSaveSystem.h"
#include "tests/persistence/SaveFixture.h"

using namespace Halvo;
using persistence_test::kPass;
using persistence_test::SaveFixture;

namespace {

// A cloud that stores in memory and answers at once, for one signed-in user at a time.
class MemoryCloud : public ICloudSaveSystem {
public:
    bool Authenticated() const override { return !user.empty(); }
    std::string UserId() const override { return user; }
    std::string UserName() const override { return "Player " + user; }
    std::string TypeName() const override { return "MemoryCloud"; }
    void Save(const std::string& data, const std::string& name) override {
        // The user is part of the key, so two accounts saving under the same name do not overwrite
        // each other.
        slots[user + "/" + name] = data;
        ++writes;
        // The answer is immediate, so the pending mark is taken down here; left up, the sync would
        // look unfinished.
        SaveManager::CloudSyncPending = false;
    }
    void Load(const std::string& name, LoadCallback callback) override {
        auto it = slots.find(user + "/" + name);
        // An account without a save gets empty text, which the sync treats as having no progress.
        callback(it == slots.end() ? std::string() : it->second);
        SaveManager::CloudSyncPending = false;
    }
    std::string user;
    std::map<std::string, std::string> slots;
    int writes = 0;
};

class SaveSyncTest : public SaveFixture {
protected:
    // The user and the cloud are set before the sync starts, since the sync asks them whose
    // progress it is dealing with.
    void signIn(const std::string& user) {
        cloud.user = user;
        SaveManager::CloudSaveSystem = &cloud;
        SaveManager::SyncLocalWithCloud();
    }
    std::string cloudDocument(const std::string& user) {
        // Cloud slots carry the hashed name, as local ones do, and their content is encrypted with
        // the same pass phrase.
        const std::string stored = cloud.slots[user + "/" + SecurePlayerPrefs::GenerateMD5("data")];
        std::string plain;
        DESEncryption().TryDecrypt(stored, kPass, plain);
        return plain;
    }
    MemoryCloud cloud;
};

}  // namespace

TEST_F(SaveSyncTest, AnEmptyCloudTakesTheLocalProgressAndLinksIt) {
    start();
    IapMoney::Instance().Win(5, "test");
    frame();
    signIn("u1");
    EXPECT_EQ(SaveManager::lastLinkedCloudSaveId, "u1");
    EXPECT_EQ(nlohmann::json::parse(cloudDocument("u1"))["IapMoney"]["Value"], 20);
    EXPECT_FALSE(SaveManager::CloudSyncPending);
}

TEST_F(SaveSyncTest, EqualProgressWritesNothingAndBetterCloudProgressIsApplied) {
    start();
    frame();
    signIn("u1");
    // Counted after the first sync, which had to upload to an empty cloud.
    const int writes = cloud.writes;
    SaveManager::SyncLocalWithCloud();
    EXPECT_EQ(cloud.writes, writes) << "the same progress is not written again";

    nlohmann::json richer = nlohmann::json::parse(cloudDocument("u1"));
    richer["IapMoney"]["Value"] = 70;
    // Puts the richer save in the cloud behind SaveManager's back, encrypted and under the hashed
    // name as a real one would be. With 70 against 15 owned, the next sync must take it.
    SecurePlayerPrefs::SetString("data", richer.dump(), kPass, cloud);
    SaveManager::SyncLocalWithCloud();
    EXPECT_EQ(IapMoney::Instance().Value(), 70);
    EXPECT_EQ(stored()["IapMoney"]["Value"], 70) << "the local slot holds the applied progress";
    ConfirmBox::informationQueue().clear();
}

TEST_F(SaveSyncTest, ASecondAccountKeepsTheFirstAccountsProgressInItsOwnSlot) {
    start();
    IapMoney::Instance().Win(30, "test");
    frame();
    signIn("u1");
    signIn("u2");  // another account, nothing of its own yet: the game must close
    const std::string kept = SecurePlayerPrefs::GetString("u1", kPass);
    ASSERT_FALSE(kept.empty()) << "the first account's progress stays on the device";
    // 15 at the start plus 30 won. The slot is named after the first account's id, and "data" is
    // gone, so the second account does not inherit this progress.
    EXPECT_EQ(nlohmann::json::parse(kept)["IapMoney"]["Value"], 45);
    EXPECT_FALSE(SecurePlayerPrefs::HasKey("data"));
    ConfirmBox::ForceClose();
}
