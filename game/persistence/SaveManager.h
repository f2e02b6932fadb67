#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace Halvo {

class SaveContent;
class ICloudSaveSystem;

/// The outcome of comparing two save documents.
enum class SavingCompareResult { FirstIsBetter = 0, Same = 1, SecondIsBetter = 2 };

/// All progress of the player is one JSON document. The save manager builds it, stores it
/// encrypted in the device preferences (at most once a frame, never when unchanged), reads it
/// back at start and keeps it in step with a copy in the social service's cloud. Class-wide
/// state, main thread only.
class SaveManager {
public:
    static inline bool hasLoadedOnce = false;
    static inline bool markForSaving = false;
    static inline ICloudSaveSystem* CloudSaveSystem = nullptr;
    static inline int version = 1;
    static inline std::optional<std::string> lastLinkedCloudSaveId;
    static inline std::string lastSavedString;
    static inline bool alternateSave = false;
    static inline bool CloudSyncPending = false;
    /// Raised with the version each time a document was handed to the "data" slot's storage.
    static engine::Event<int>& OnDataStored();
    /// Raised after a document has been applied.
    static engine::Event<>& OnLoadHasFinished();

    /// The records of the persistent classes (set by the root object; not owned).
    static inline SaveContent* content = nullptr;
    /// Leads back to the main menu after a document from elsewhere was applied (set by the root).
    static inline std::function<void()> goToMainMenu;
    /// The application's version text written into every document.
    static inline std::string buildVersion = "0";
    /// Number of save requests since the start (the batching is seen through it).
    static inline std::uint64_t saveRequests = 0;
    /// Number of documents actually stored in the "data" slot since the start.
    static inline std::uint64_t dataWrites = 0;
    /// Number of documents read through for a comparison (what the comparison remembers is
    /// seen through it).
    static inline std::uint64_t documentsCompared = 0;
    /// Whether the player was told that the version can grow no more (told once a run).
    static inline bool versionOverflowTold = false;

    /// Requests a save: "data" is written at the end of the frame, any other slot at once.
    static void Save(const std::string& dataname = "data");
    /// Builds, compares and stores the document. Throws std::logic_error before the first load.
    static void ActualSave(const std::string& dataname = "data");
    /// Runs after every frame's updates: writes "data" if asked to during the frame.
    static void AfterUpdate();

    /// Reads and applies a local slot; false when nothing was applied.
    static bool Load(const std::string& dataname = "data", bool sameUser = true);
    /// Applies a document if it is newer (or the check is bypassed); false when not applied.
    static bool ProcessLoadedData(const std::string& jsonSave, bool sameUser = true,
                                  bool bypassVersionCheck = false);

    /// The comparison with the cloud's copy (after a sign-in and after every write of "data").
    static void SyncLocalWithCloud();
    /// The cloud read's completion.
    static void CheckOpenedCloudData(const std::string& cloudData);

    static SavingCompareResult WhichSaveIsBetter(const std::string& first,
                                                 const std::string& second);
    static bool IsFirstBetterThanSecond(const std::string& first, const std::string& second);

    /// Makes an outside document (the player's backup) the progress: applies it whatever its
    /// version, then stores it with a version above both the one in memory and its own.
    /// Returns the problems met while applying (records not understood were left out).
    /// Throws std::invalid_argument, with nothing applied, for a document SaveDocument
    /// refuses or whose version leaves no room for the next write.
    static std::vector<std::string> ImportDocument(const std::string& json);

    /// Deletes the local "data" slot and asks the program to end.
    static void DeleteAllSaves();

    /// The document that would be written now (for the player's backup when nothing is stored).
    static std::string BuildDocument();

    /// Forgets everything (a new run in the same process: tests, the headless runner).
    static void ResetForNewRun();

    /// How the last local load ended, for the front-ends and tests.
    enum class LoadOutcome { NotLoaded, Empty, Applied, NotNewer, KeptUnreadable };
    static inline LoadOutcome lastLoadOutcome = LoadOutcome::NotLoaded;
};

/// Shorthand for SaveManager::Save(dataname).
void RequestSave(const std::string& dataname = "data");

}  // namespace Halvo
