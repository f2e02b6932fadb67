#include "game/persistence/SaveManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <variant>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "game/persistence/FrameStamp.h"
#include "game/persistence/GameConfig.h"
#include "game/persistence/KeptSave.h"
#include "game/persistence/LocalSaveSystem.h"
#include "game/persistence/SaveContent.h"
#include "game/persistence/SaveDocument.h"
#include "game/persistence/SaveKeys.h"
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

// The text of a value the preferences hold under the slot where the save's (encrypted) text
// belongs, when it is no text.
std::optional<std::string> nonTextValue(const std::string& slot) {
    const auto& values = LocalSaveSystem::Instance().preferences().values();
    auto it = values.find(SecurePlayerPrefs::GenerateMD5(slot));
    if (it == values.end() || std::holds_alternative<std::string>(it->second))
        return std::nullopt;
    return std::visit([](auto v) { return nlohmann::json(v).dump(); }, it->second);
}

// A stored document that cannot be read whole is kept before any write may replace it.
bool keepUnreadable(const std::string& slot, const std::string& stored, const std::string& reason,
                    const std::optional<std::string>& decrypted = std::nullopt) {
    SaveManager::hasLoadedOnce = true;
    KeptSave::keep(slot, stored, reason, decrypted);
    SaveManager::lastLoadOutcome = SaveManager::LoadOutcome::KeptUnreadable;
    return false;
}

// The document's version when it is one a save can carry.
std::optional<int> validVersion(const nlohmann::json& doc) {
    if (!SaveDocument::versionProblem(doc, 0, INT_MAX).empty())
        return std::nullopt;
    return static_cast<int>(doc["version"].get<long long>());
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
    } catch (const std::overflow_error& e) {
        if (!versionOverflowTold)
            SaveNotices::tell(std::string("Your progress can no longer be saved: ") + e.what() +
                              "; the last saved progress is kept.");
        versionOverflowTold = true;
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
    if (version >= INT_MAX) {
        markForSaving = false;
        throw std::overflow_error("the save's version cannot grow past " + std::to_string(INT_MAX));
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
    // Saves follow a load: their keys are derived ahead from now on.
    SaveKeys::prepare(password());
    const std::string stored = SecurePlayerPrefs::GetStoredText(dataname);
    if (stored.empty()) {
        if (std::optional<std::string> other = nonTextValue(dataname))
            return keepUnreadable(dataname, *other, "it holds a number, not a saved document");
        hasLoadedOnce = true;
        lastLoadOutcome = LoadOutcome::Empty;
        return false;
    }
    std::string json = SecurePlayerPrefs::GetString(dataname, password());
    if (json.empty())
        return keepUnreadable(dataname, stored,
                              "it cannot be decrypted with this game's pass phrase");
    SaveDocument::Read read = SaveDocument::parse(json);
    // Every stored document was written with a version above the start's 1.
    if (read.ok())
        read.problem = SaveDocument::versionProblem(read.doc, 2, INT_MAX);
    if (!read.ok())
        return keepUnreadable(dataname, stored, "its document cannot be read: " + read.problem,
                              json);
    return ProcessLoadedData(json, sameUser, false);
}

bool SaveManager::ProcessLoadedData(const std::string& jsonSave, bool sameUser,
                                    bool bypassVersionCheck) {
    SaveDocument::Read read = SaveDocument::parse(jsonSave);
    const nlohmann::json& doc = read.doc;
    if (!read.ok()) {
        if (sameUser) {
            hasLoadedOnce = true;
            return false;
        }
        SaveNotices::userChanged();
        return false;
    }
    if (alternateSave)
        bypassVersionCheck = true;
    const std::optional<int> validDocVersion = validVersion(doc);
    const bool hasVersion = validDocVersion.has_value();
    const int docVersion = validDocVersion.value_or(0);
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
    SaveDocument::Read read = SaveDocument::parse(json);
    if (read.ok())
        read.problem = SaveDocument::versionProblem(read.doc, 0);
    if (!read.ok())
        throw std::invalid_argument("the document cannot be imported: " + read.problem);
    const nlohmann::json& doc = read.doc;
    std::vector<std::string> problems;
    if (content)
        problems = content->apply(doc, true);
    version = std::max(version, *validVersion(doc));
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
    versionOverflowTold = false;
}

}  // namespace Halvo
