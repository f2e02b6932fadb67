#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/CompletionQueue.h"
#include "engine/platform/SocialTypes.h"
#include "engine/scene/EngineSystem.h"

namespace engine {

/// The social games service: sign-in, the player's identity, leaderboards, achievements and
/// saved games. Every call with a completion returns at once; the completion runs later, on
/// the main thread, inside poll(), which the engine calls at the start of each frame when the
/// service is added as a system (Engine::addSystem). Tests call poll() themselves. Calls made
/// inside a completion complete in a later poll. Main thread only. The game finds it through
/// the engine's registry (Engine::setService<SocialService>); the engine owns neither. Names
/// of saved games, leaderboards and achievements are 1 to 100 letters, digits or "-._~";
/// other names end with BadArgument.
class SocialService : public EngineSystem {
public:
    using AuthCallback = std::function<void(bool ok, const std::string& error)>;
    using StatusCallback = std::function<void(SocialStatus)>;
    using ScoresCallback = std::function<void(SocialStatus, const ScorePage&)>;
    using UserNamesCallback = std::function<void(SocialStatus, const std::vector<UserProfile>&)>;
    using AchievementsCallback =
        std::function<void(SocialStatus, const std::vector<AchievementInfo>&)>;
    using OpenCallback = std::function<void(SocialStatus, const SavedGame&)>;
    using ReadCallback = std::function<void(SocialStatus, const SocialBytes&)>;
    using CommitCallback = std::function<void(SocialStatus, const SavedGameMetadata&)>;
    using SavedGamesCallback =
        std::function<void(SocialStatus, const std::vector<SavedGameMetadata>&)>;

    ~SocialService() override = default;

    /// Whether the service exists on this device at all; when false every call fails with
    /// NotSupported (authentication with ok false).
    virtual bool supported() const = 0;

    // Identity.
    /// Signs the player in; `done` gets ok, or false and the reason.
    virtual void authenticate(AuthCallback done) = 0;
    /// Ends the session at once (no completion). Open saved games are closed; completions
    /// already queued still run, and a call made before whose work had not begun sees the
    /// player signed out.
    virtual void signOut() = 0;
    /// Whether a player is signed in.
    virtual bool authenticated() const = 0;
    /// The signed-in player's stable identifier; empty when signed out.
    virtual std::string userId() const = 0;
    /// The signed-in player's name as others see it; empty when signed out.
    virtual std::string displayName() const = 0;

    // Leaderboards.
    /// Submits `score` to the board `leaderboardId`; the board keeps each player's best.
    virtual void reportScore(const std::string& leaderboardId, std::int64_t score,
                             StatusCallback done) = 0;
    /// Loads a page of the board `leaderboardId` as `query` asks.
    virtual void loadScores(const std::string& leaderboardId, const ScoreQuery& query,
                            ScoresCallback done) = 0;
    /// The profiles of `userIds`: exactly one per identifier, in the same order.
    virtual void loadUserNames(const std::vector<std::string>& userIds, UserNamesCallback done) = 0;

    // Achievements.
    /// Raises the achievement's progress to `percent` (0 to 100; lower values than the
    /// current one change nothing); 100 unlocks it.
    virtual void reportProgress(const std::string& achievementId, double percent,
                                StatusCallback done) = 0;
    /// Adds `steps` (at least 1) to an incremental achievement; reaching its total unlocks it.
    virtual void incrementAchievement(const std::string& achievementId, int steps,
                                      StatusCallback done) = 0;
    /// Unlocks the achievement.
    virtual void unlockAchievement(const std::string& achievementId, StatusCallback done) = 0;
    /// Every achievement the service knows for the player, with its state.
    virtual void loadAchievements(AchievementsCallback done) = 0;

    // Saved games.
    /// Opens the saved game `name` (one never written opens as version 0 without bytes; `name`
    /// is 1 to 100 letters, digits or "-._~"). When a version written on
    /// this device conflicts with the service's, `resolver` chooses which one the saved game
    /// keeps before `done` runs; without a resolver the open ends with Conflict.
    virtual void openSavedGame(const std::string& name, ConflictResolver resolver,
                               OpenCallback done) = 0;
    /// The content of an open saved game as the open found it.
    virtual void readSavedGame(const SavedGame& game, ReadCallback done) = 0;
    /// Writes `bytes` as the next version of an open saved game and closes it. `done` gets
    /// the new version's metadata; Conflict when the service holds a newer version than the
    /// open saw (the bytes are kept on the device and offered to the next open's resolver).
    virtual void commitSavedGame(const SavedGame& game, const SavedGameUpdate& update,
                                 const SocialBytes& bytes, CommitCallback done) = 0;
    /// The player's saved games that hold a version, the most recently written first (for a
    /// picker).
    virtual void listSavedGames(SavedGamesCallback done) = 0;
    /// Deletes the saved game `name` with all its versions, also one written on this device
    /// and waiting for the service; a name never written is no error.
    virtual void deleteSavedGame(const std::string& name, StatusCallback done) = 0;
    /// The name of this device, as saved games record it.
    virtual std::string deviceName() const = 0;

    /// Runs the completions that are due (see the class comment).
    void poll() { completions_.poll(); }
    /// How many completions wait for a poll.
    std::size_t pendingCompletions() const { return completions_.pending(); }
    /// The engine's per-frame hook: polls.
    void frameBegin(Engine&) override { poll(); }

protected:
    /// Queues `task` for a later poll (see CompletionQueue::post).
    void later(std::function<void()> task, int delayPolls = 0) {
        completions_.post(std::move(task), delayPolls);
    }
    /// Drops the queued completions (for a service that is going away).
    void dropCompletions() { completions_.clear(); }

private:
    CompletionQueue completions_;
};

}  // namespace engine
