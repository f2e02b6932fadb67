#include "engine/core/Log.h"
#include "game/persistence/FrameStamp.h"
#include "game/persistence/GameConfig.h"
#include "game/persistence/ICloudSaveSystem.h"
#include "game/persistence/SaveManager.h"
#include "game/persistence/SecurePlayerPrefs.h"

namespace Halvo {
namespace {

const char* resultName(SavingCompareResult r) {
    switch (r) {
        case SavingCompareResult::FirstIsBetter:
            return "FirstIsBetter";
        case SavingCompareResult::Same:
            return "Same";
        case SavingCompareResult::SecondIsBetter:
            return "SecondIsBetter";
    }
    return "?";
}

const std::string& password() {
    return GameConfig::Current().savePass;
}

void readCloud() {
    SecurePlayerPrefs::LoadData("data", password(), *SaveManager::CloudSaveSystem,
                                SaveManager::CheckOpenedCloudData);
}

// Another account signed in: the progress in memory stays on the device under the previous
// account's id, and the new account's own progress is looked for, locally first.
void switchUser(const std::string& previous, const std::string& current) {
    // Must come first: the steps after it drop the link, the local slot and the last saved text,
    // so that the previous user's progress is not taken for the new user's.
    SaveManager::ActualSave(previous);
    SaveManager::lastLinkedCloudSaveId.reset();
    SecurePlayerPrefs::DeleteString("data");
    SaveManager::lastSavedString.clear();
    // A local save found for this user ends the switch; the cloud is read only when Load returns
    // false.
    if (SaveManager::Load(current, false))
        return;
    SecurePlayerPrefs::LoadData(
        "data", password(), *SaveManager::CloudSaveSystem,
        [](const std::string& cloud) { SaveManager::ProcessLoadedData(cloud, false, false); });
}

}  // namespace

void SaveManager::SyncLocalWithCloud() {
    const std::string stamp = FrameStamp::prefix();
    if (CloudSyncPending) {
        engine::Log::message("{} Syncing Aborted as CloudSyncPending is true. Trace: {}", stamp,
                             "SaveManager::SyncLocalWithCloud");
        return;
    }
    CloudSyncPending = true;
    const bool authenticated = CloudSaveSystem && CloudSaveSystem->Authenticated();
    if (!authenticated) {
        engine::Log::message("{} Syncing Aborted. Authenticated? {}", stamp, authenticated);
        CloudSyncPending = false;
        return;
    }
    // No link and an empty id are treated alike. With link "A" and user "B" the last branch below
    // runs; with no link, "B" is linked first and then compared as the same user.
    const std::string previous = lastLinkedCloudSaveId.value_or("");
    const std::string current = CloudSaveSystem->UserId();
    const std::string name = CloudSaveSystem->UserName();
    engine::Log::message("{} Comparing Saved Game on users {} (last) and {} (current) with {}",
                         stamp, previous, current, CloudSaveSystem->TypeName());
    if (previous == current) {
        engine::Log::message("{} Syncing Saved as (Same) User: {}", stamp, name);
        readCloud();
    } else if (previous.empty()) {
        engine::Log::message(
            "{} Setting current user as CloudID then Syncing Saved as (Same) User: {}", stamp,
            name);
        lastLinkedCloudSaveId = current;
        readCloud();
    } else {
        engine::Log::message("{} Syncing Saved as New User: {}", stamp, name);
        switchUser(previous, current);
    }
}

void SaveManager::CheckOpenedCloudData(const std::string& cloudData) {
    const SavingCompareResult result = WhichSaveIsBetter(lastSavedString, cloudData);
    engine::Log::message("{} Comparing Local vs Cloud saves: {}", FrameStamp::prefix(),
                         resultName(result));
    switch (result) {
        case SavingCompareResult::FirstIsBetter:
            SecurePlayerPrefs::CopyString("data", lastSavedString, password(), *CloudSaveSystem);
            break;
        case SavingCompareResult::Same:
            CloudSyncPending = false;
            break;
        case SavingCompareResult::SecondIsBetter:
            SecurePlayerPrefs::LoadData(
                "data", password(), *CloudSaveSystem,
                [](const std::string& cloud) { ProcessLoadedData(cloud, true, true); });
            break;
    }
}

}  // namespace Halvo
