#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/ScoreHistory.h"
#include "engine/platform/SocialTypes.h"

namespace engine {

class SqliteDatabase;

/// The device side of the local social service: one SQLite database in the data folder
/// holding the cached identity of each account used here, the leaderboard scores seen so
/// far, the player's achievements and the saved-game versions written here that the cloud
/// has not taken yet. The database is opened (and its schema made) on first use; every
/// function throws SqliteError when the database fails, and the next call tries again. A file
/// that is no database, or a damaged one, at that first use is moved aside (under a name
/// ending in ".unreadable-" and a time stamp, with its journal files) and a fresh database
/// takes its place: what it held lives on in the cloud folder.
class SocialStore {
public:
    struct Profile {
        std::string userId;
        std::string displayName;
    };

    /// A saved-game version written on this device on top of `baseVersion` of the cloud.
    struct PendingSave {
        std::int64_t baseVersion = 0;
        SavedGameVersion version;
    };

    /// Told where a damaged database went when it was moved aside.
    using KeptAside = std::function<void(const std::filesystem::path& kept, const std::string&)>;

    /// A store in the database file `file`, which is not touched until the first call.
    /// `keptAside` (optional) hears of a damaged file moved aside, with the damage.
    explicit SocialStore(std::filesystem::path file, KeptAside keptAside = nullptr);
    ~SocialStore();

    /// The identity last seen for the account, if any.
    std::optional<Profile> profile(const std::string& accountKey);
    /// Keeps the account's identity (and the player's name for boards).
    void storeProfile(const std::string& accountKey, const Profile& profile);

    /// Remembers a user's display name (for boards and profiles).
    void storeUserName(const std::string& userId, const std::string& displayName);
    /// The remembered display name, empty when unknown.
    std::string userName(const std::string& userId);

    /// The player's scores on the board.
    std::vector<ScoreRow> scores(const std::string& boardId, const std::string& userId);
    /// Replaces the player's scores on the board.
    void replaceScores(const std::string& boardId, const std::string& userId,
                       const std::vector<ScoreRow>& rows);
    /// Each player's best score on the board among rows at or after `sinceMs`, ranked: higher
    /// scores first, equal scores by who reached them first. With `onlyUser` the ranking holds
    /// that player alone.
    std::vector<ScoreEntry> ranking(const std::string& boardId, std::int64_t sinceMs,
                                    const std::string* onlyUser = nullptr);

    /// The stored state of an achievement, if any.
    std::optional<AchievementInfo> achievement(const std::string& userId, const std::string& id);
    /// Keeps the achievement's state, replacing the earlier one.
    void storeAchievement(const std::string& userId, const AchievementInfo& info);
    /// Every stored achievement of the player, by id.
    std::vector<AchievementInfo> achievements(const std::string& userId);

    /// The version of the slot waiting on this device, if any.
    std::optional<PendingSave> pendingSave(const std::string& userId, const std::string& slot);
    /// Keeps `pending` as the slot's waiting version, replacing an earlier one.
    void storePendingSave(const std::string& userId, const PendingSave& pending);
    /// Forgets the slot's waiting version.
    void dropPendingSave(const std::string& userId, const std::string& slot);

    /// Runs `body` in one transaction (see SqliteDatabase::transaction).
    void transaction(const std::function<void()>& body);

private:
    SqliteDatabase& db();

    std::unique_ptr<SqliteDatabase> open();

    std::filesystem::path file_;
    KeptAside keptAside_;
    std::unique_ptr<SqliteDatabase> db_;
};

}  // namespace engine
