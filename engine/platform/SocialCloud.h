#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/ScoreHistory.h"
#include "engine/platform/SocialTypes.h"

namespace engine {

/// The "cloud" of the local social service: a folder that several data folders (devices)
/// may share. It holds the accounts (one per account name: the player's identity and saved
/// games) and the leaderboards (one file per board and player):
///
///     accounts/<digest of the account name>/account.json
///     accounts/<digest of the account name>/saves/<digest of the slot name>.json
///     leaderboards/<digest of the board id>/<user id>.json
///
/// Every file is replaced atomically, and every read-compare-write runs under an exclusive
/// lock on the folder's ".lock" file, so two processes never interleave one. Failures throw
/// SocialFailure: NetworkError when the folder cannot be used, Corrupt for a file that cannot
/// be read as what it should hold.
class SocialCloud {
public:
    struct Account {
        std::string userId;
        std::string displayName;
    };

    /// One player's scores on one board.
    struct PlayerScores {
        std::string userId;
        std::string displayName;
        std::vector<ScoreRow> rows;
    };

    /// The result of a conditional write: whether it happened, and the version stored now.
    struct WriteResult {
        bool written = false;
        SavedGameVersion stored;
    };

    /// The cloud in `folder`, made on first use.
    explicit SocialCloud(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// The account `accountName`, made on first use with a new random user id and
    /// `displayName`. A non-empty `rename` replaces the stored display name.
    Account signIn(const std::string& accountName, const std::string& displayName,
                   const std::string& rename);

    /// The newest version of the slot (version 0 and no bytes when never written).
    SavedGameVersion readSave(const std::string& accountName, const std::string& slot);
    /// Writes `next` (whose version must be one more than `expectedVersion`) only when the
    /// slot still holds `expectedVersion`.
    WriteResult writeSaveIf(const std::string& accountName, const std::string& slot,
                            std::int64_t expectedVersion, const SavedGameVersion& next);

    /// The metadata of every written slot of the account; unreadable slot files are skipped
    /// with a warning.
    std::vector<SavedGameMetadata> listSaves(const std::string& accountName);
    /// Removes the slot (nothing happens for one never written).
    void deleteSave(const std::string& accountName, const std::string& slot);

    /// Every player's scores on the board; unreadable player files are skipped with a
    /// warning so that one bad file does not hide the board.
    std::vector<PlayerScores> readBoard(const std::string& boardId);
    /// Merges `mine` into the player's file on the board (rows pruned at `nowMs`) and
    /// returns what the file holds now.
    std::vector<ScoreRow> mergeScores(const std::string& boardId, const PlayerScores& mine,
                                      std::int64_t nowMs);

    /// The cloud folder.
    const std::filesystem::path& folder() const { return folder_; }

private:
    // What a saved game's file held when it was last read or written here, with the file's
    // identity then (device, inode, size, times): a sync reads its slot three times in
    // a row, and a file nobody replaced since is not read and parsed again. Another process
    // replaces a file by renaming a new one over it, which changes its identity.
    struct FileIdentity {
        std::uint64_t device = 0, inode = 0, size = 0;
        std::int64_t modifiedNs = 0, changedNs = 0;
        bool operator==(const FileIdentity&) const = default;
    };
    struct KnownSave {
        std::filesystem::path file;
        FileIdentity identity;
        SavedGameVersion version;
    };
    static std::optional<FileIdentity> identityOf(const std::filesystem::path& file);
    SavedGameVersion readSaveFile(const std::filesystem::path& file, const std::string& slot);
    std::optional<KnownSave> known_;

    std::filesystem::path accountFolder(const std::string& accountName) const;
    std::filesystem::path saveFile(const std::string& accountName, const std::string& slot) const;
    std::filesystem::path boardFolder(const std::string& boardId) const;

    std::filesystem::path folder_;
};

}  // namespace engine
