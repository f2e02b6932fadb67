#include "game/persistence/SaveManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "game/persistence/FrameStamp.h"
#include "game/persistence/GameConfig.h"
#include "game/persistence/KeptSave.h"
#include "game/persistence/LocalSaveSystem.h"
#include "game/persistence/SaveContent.h"
#include "game/persistence/SaveNotices.h"
#include "game/persistence/SecurePlayerPrefs.h"

namespace Halvo {
namespace {

const std::string kData = "data";

const std::string& password() {
    return GameConfig::Current().savePass;
}

void setTimeScaleToOne() {
    if (auto* engine = engine::Engine::current())
        engine->clock().setTimeScale(1);
}

#ifdef HALVO_DEV_BUILD
void trace(const std::string& text) {
    engine::Log::message("<color=magenta>[SaveManager] </color>{} {}", FrameStamp::prefix(), text);
}
#else
void trace(const std::string&) {}
#endif

// Everything of the document after its version, written once per write: the text to compare
// and the text to store differ only in the version, which comes first.
std::string documentAfterVersion() {
    std::string out = ",\"buildVersion\":" + nlohmann::json(SaveManager::buildVersion).dump();
    const float time = SaveManager::content ? SaveManager::content->gameplayTime() : 0.0f;
    out += ",\"gameplayTime\":" + nlohmann::json(time).dump();
    out += ",\"cloudSaveID\":";
    out += SaveManager::lastLinkedCloudSaveId
               ? nlohmann::json(*SaveManager::lastLinkedCloudSaveId).dump()
               : std::string("null");
    if (SaveManager::content) {
        out += ',';
        out += SaveManager::content->recordsText();
    }
    out += '}';
    return out;
}

std::string withVersion(int version, const std::string& rest) {
    return "{\"version\":" + std::to_string(version) + rest;
}

}  // namespace

engine::Event<int>& SaveManager::OnDataStored() {
    static engine::Event<int> event;
    return event;
}

engine::Event<>& SaveManager::OnLoadHasFinished() {
    static engine::Event<> event;
    return event;
}

void SaveManager::Save(const std::string& dataname) {
    ++saveRequests;
    if (dataname == kData) {
        engine::Log::message("<color=white>SAVE()</color> called");
        markForSaving = true;
        return;
    }
    ActualSave(dataname);
}

void RequestSave(const std::string& dataname) {
    SaveManager::Save(dataname);
}

void SaveManager::AfterUpdate() {
    if (!markForSaving)
        return;
    try {
        ActualSave(kData);
    } catch (const std::exception& e) {
        engine::Log::error("{} Saving failed: {}", FrameStamp::prefix(), e.what());
    }
}

std::string SaveManager::BuildDocument() {
    return withVersion(version, documentAfterVersion());
}

void SaveManager::ActualSave(const std::string& dataname) {
    if (!hasLoadedOnce) {
        markForSaving = false;
        throw std::logic_error("Trying to Save before any loading!");
    }
    const std::string rest = documentAfterVersion();
    std::string json = withVersion(version, rest);
    if (dataname == kData && json == lastSavedString) {
        trace("<color=white>SAVING... CANCEL (same data)</color> + " + json);
        markForSaving = false;
        return;
    }
    ++version;
    json = withVersion(version, rest);
    engine::Log::message("{} Local Saving... ver:{} user(as set in Save):{}", FrameStamp::prefix(),
                         version, lastLinkedCloudSaveId.value_or(""));
    trace("<color=white>SAVING</color> " + dataname + ": " + json);
    SecurePlayerPrefs::SetString(dataname, json, password(), LocalSaveSystem::Instance());
    if (dataname == kData) {
        ++dataWrites;
        OnDataStored().invoke(version);
        // The cloud compares against the document just written.
        lastSavedString = json;
        SyncLocalWithCloud();
    } else {
        engine::Log::message("{} Alternate Save #{}", FrameStamp::prefix(), version);
    }
    markForSaving = false;
}

bool SaveManager::Load(const std::string& dataname, bool sameUser) {
    alternateSave = dataname != kData;
    const std::string stored = SecurePlayerPrefs::GetStoredText(dataname);
    std::string json = SecurePlayerPrefs::GetString(dataname, password());
    if (json.empty()) {
        hasLoadedOnce = true;
        lastLoadOutcome = LoadOutcome::Empty;
        if (!stored.empty()) {
            // The slot holds something that cannot be decrypted: keep it before any write.
            KeptSave::keep(dataname, stored, "it cannot be decrypted with this game's pass phrase");
            lastLoadOutcome = LoadOutcome::KeptUnreadable;
        }
        return false;
    }
    nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
    if (!parsed.is_object()) {
        hasLoadedOnce = true;
        KeptSave::keep(dataname, stored, "its document is not valid JSON", json);
        lastLoadOutcome = LoadOutcome::KeptUnreadable;
        return false;
    }
    return ProcessLoadedData(json, sameUser, false);
}

bool SaveManager::ProcessLoadedData(const std::string& jsonSave, bool sameUser,
                                    bool bypassVersionCheck) {
    nlohmann::json doc = nlohmann::json::parse(jsonSave, nullptr, false);
    if (!doc.is_object()) {
        if (sameUser) {
            hasLoadedOnce = true;
            return false;
        }
        SaveNotices::userChanged();
        return false;
    }
    if (alternateSave)
        bypassVersionCheck = true;
    int docVersion = 0;
    const bool hasVersion = doc.contains("version") && doc["version"].is_number_integer();
    if (hasVersion)
        docVersion = doc["version"].get<int>();
    if (!bypassVersionCheck && !(version < docVersion)) {
        hasLoadedOnce = true;
        lastLoadOutcome = LoadOutcome::NotNewer;
        return false;
    }
    trace("LOADING : " + jsonSave);
    std::vector<std::string> problems;
    if (content)
        problems = content->apply(doc, sameUser);
    if (hasVersion)
        version = docVersion;
    lastLinkedCloudSaveId.reset();
    if (doc.contains("cloudSaveID") && doc["cloudSaveID"].is_string())
        lastLinkedCloudSaveId = doc["cloudSaveID"].get<std::string>();
    hasLoadedOnce = true;
    lastSavedString = jsonSave;
    lastLoadOutcome = LoadOutcome::Applied;
    if (!problems.empty()) {
        // Parts of the document were not understood: the next write would drop them, so the
        // text is kept first.
        KeptSave::keepDocument(jsonSave, problems);
    }
    // A document from the cloud or another account now is the progress: the local slot holds
    // it at once, or the next start would read the older one (and a backup would miss it).
    const bool fromElsewhere = bypassVersionCheck || !sameUser;
    if (fromElsewhere && !alternateSave)
        SecurePlayerPrefs::SetString(kData, jsonSave, password(), LocalSaveSystem::Instance());
    OnLoadHasFinished().invoke();
    setTimeScaleToOne();
    if (fromElsewhere)
        SaveNotices::moreAdvancedSaveLoaded();
    return true;
}

std::vector<std::string> SaveManager::ImportDocument(const std::string& json) {
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (!doc.is_object())
        return {"the document is not a JSON object"};
    std::vector<std::string> problems;
    if (content)
        problems = content->apply(doc, true);
    int docVersion = 0;
    if (doc.contains("version") && doc["version"].is_number_integer())
        docVersion = doc["version"].get<int>();
    version = std::max(version, docVersion);
    if (doc.contains("cloudSaveID") && doc["cloudSaveID"].is_string())
        lastLinkedCloudSaveId = doc["cloudSaveID"].get<std::string>();
    hasLoadedOnce = true;
    lastSavedString.clear();  // always stored, even when it equals what was there
    ActualSave(kData);
    return problems;
}

void SaveManager::DeleteAllSaves() {
    SecurePlayerPrefs::DeleteString(kData);
    LocalSaveSystem::Instance().preferences().flush();
    if (auto* engine = engine::Engine::current())
        engine->requestQuit(0);
}

void SaveManager::ResetForNewRun() {
    hasLoadedOnce = false;
    markForSaving = false;
    CloudSaveSystem = nullptr;
    version = 1;
    lastLinkedCloudSaveId.reset();
    lastSavedString.clear();
    alternateSave = false;
    CloudSyncPending = false;
    OnLoadHasFinished().clear();
    saveRequests = 0;
    dataWrites = 0;
    lastLoadOutcome = LoadOutcome::NotLoaded;
}

}  // namespace Halvo
