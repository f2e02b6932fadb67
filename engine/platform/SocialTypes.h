#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

/// The values that travel between the game and the social games service (SocialService).
namespace engine {

/// How a social-service call ended. Success is the only status that means success.
enum class SocialStatus {
    Success,
    NotSupported,      ///< the service does not exist on this device
    NotAuthenticated,  ///< the call needs a signed-in player
    BadArgument,       ///< an identifier, name or value the service refuses
    Conflict,          ///< a saved game changed elsewhere; the next open resolves it
    NetworkError,      ///< the service (for the local one: its cloud folder) was unreachable
    IoError,           ///< the device's own storage failed
    Corrupt,           ///< stored data (database or cloud file) could not be read
    Timeout,           ///< no answer in time
};

/// The status's name ("Success", "Conflict", ...), for logs.
const char* toString(SocialStatus status);

/// What a score query asks for.
struct ScoreQuery {
    enum class TimeSpan { AllTime, Week, Day };
    enum class Collection { Public, Social };
    enum class Start { Top, PlayerCentered };

    TimeSpan timeSpan = TimeSpan::AllTime;
    Collection collection = Collection::Public;
    Start start = Start::Top;
    /// How many entries at most, 1 to kMaxResults.
    int maxResults = 25;

    static constexpr int kMaxResults = 100;
};

/// One line of a leaderboard: rank 1 is the best.
struct ScoreEntry {
    int rank = 0;
    std::string userId;
    std::string displayName;
    std::int64_t score = 0;
};

/// The answer to a score query: the entries best first, and the signed-in player's own entry
/// when the player has a score in the asked time span and collection.
struct ScorePage {
    std::vector<ScoreEntry> entries;
    std::optional<ScoreEntry> player;
    /// How many players the board holds in the asked time span and collection.
    int total = 0;
};

/// A user's public profile; the display name is empty for a user the service does not know.
struct UserProfile {
    std::string userId;
    std::string displayName;
};

enum class AchievementState { Hidden, Revealed, Unlocked };

/// An achievement as the service holds it for the signed-in player. A standard achievement
/// has totalSteps 0 and counts in percent; an incremental one counts steps up to totalSteps.
struct AchievementInfo {
    std::string id;
    AchievementState state = AchievementState::Revealed;
    int currentSteps = 0;
    int totalSteps = 0;
    double percent = 0;  ///< 0..100
};

/// The description of one version of a saved game.
struct SavedGameMetadata {
    std::string name;
    /// 0 for a slot that was never written; each commit adds one.
    std::int64_t version = 0;
    std::string description;
    std::chrono::milliseconds playedTime{0};
    std::string deviceName;
    /// When the version was written, in milliseconds since the Unix epoch (0: never).
    std::int64_t modifiedAtMs = 0;
};

using SocialBytes = std::vector<std::uint8_t>;

/// One version of a saved game with its content (empty for a slot never written).
struct SavedGameVersion {
    SavedGameMetadata metadata;
    SocialBytes bytes;
};

/// An open saved game: what the open found. A handle is good for one read or commit
/// sequence until it is committed or the player signs out.
struct SavedGame {
    std::uint64_t token = 0;  ///< 0: no saved game
    SavedGameMetadata metadata;
};

/// The changes a commit makes to a saved game's metadata.
struct SavedGameUpdate {
    std::string description;
    std::chrono::milliseconds playedTime{0};
};

enum class ConflictChoice { Stored, Incoming };

/// Chooses between two versions of a saved game: the one the service holds (`stored`) and
/// one written on this device without knowing of it (`incoming`). Runs on the main thread,
/// inside poll(). An exception from it leaves the conflict for the next open.
using ConflictResolver =
    std::function<ConflictChoice(const SavedGameVersion& stored, const SavedGameVersion& incoming)>;

}  // namespace engine
