#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/SocialService.h"

namespace engine {

/// The calls of the social service, for a double's controls and journal.
enum class SocialCall {
    Authenticate,
    SignOut,
    ReportScore,
    LoadScores,
    LoadUserNames,
    ReportProgress,
    IncrementAchievement,
    UnlockAchievement,
    LoadAchievements,
    OpenSavedGame,
    ReadSavedGame,
    CommitSavedGame,
    ListSavedGames,
    DeleteSavedGame,
};

/// A social service for tests, held in memory, whose answers the test controls: any call can
/// fail with a chosen status, be answered a number of polls late, and the next open of a
/// saved game can meet a conflict with given stored content. Without controls it behaves as
/// a small working service (sign-in, best score per player and board, achievements, saved
/// games with versions; the time spans of score queries are not told apart, and a saved
/// game's modification time counts commits instead of milliseconds). Every call is
/// written to a journal. Completions arrive on poll() only, as with every social service.
class SocialServiceDouble : public SocialService {
public:
    /// One journal line: the call and its main arguments as text ("board=b1 score=40").
    struct Call {
        SocialCall call;
        std::string detail;
    };

    // Controls.
    /// Whether the double plays a device that has the service (true at first).
    void setSupported(bool on) { supported_ = on; }
    /// The identity a sign-in gives.
    void setPlayer(std::string userId, std::string displayName);
    /// Signs in (true) or out at once, without a completion.
    void setAuthenticated(bool on) { authenticated_ = on; }
    /// Makes `call` end with `status`: the next `times` calls, or every call when `times` is
    /// negative. Success clears the failure.
    void failWith(SocialCall call, SocialStatus status, int times = -1);
    /// Answers `call` `polls` polls later than usual (0: the next poll).
    void delay(SocialCall call, int polls) { delays_[call] = polls; }
    /// The next open of `slot` meets a conflict: its resolver sees `stored` (with bytes) as
    /// the service's version and the double's current content as the incoming one.
    void conflictOnNextOpen(const std::string& slot, SavedGameVersion stored);
    /// A score of another player already on the board.
    void addScore(const std::string& boardId, const std::string& userId,
                  const std::string& displayName, std::int64_t score);
    /// Declares an incremental (totalSteps > 0) or hidden achievement.
    void defineAchievement(const std::string& id, int totalSteps, bool hidden = false);
    /// The name deviceName() gives and commits record ("test device" at first).
    void setDeviceName(std::string name) { deviceName_ = std::move(name); }

    // Inspection.
    /// Every call so far, in order.
    const std::vector<Call>& calls() const { return calls_; }
    /// How many times `call` was made.
    int count(SocialCall call) const;
    /// The newest version of a slot, if it was ever written.
    std::optional<SavedGameVersion> savedGame(const std::string& slot) const;
    /// An achievement's state, if the double knows it.
    std::optional<AchievementInfo> achievement(const std::string& id) const;

    // SocialService.
    bool supported() const override { return supported_; }
    void authenticate(AuthCallback done) override;
    void signOut() override;
    bool authenticated() const override { return authenticated_; }
    std::string userId() const override { return authenticated_ ? userId_ : std::string(); }
    std::string displayName() const override {
        return authenticated_ ? displayName_ : std::string();
    }
    void reportScore(const std::string& leaderboardId, std::int64_t score,
                     StatusCallback done) override;
    void loadScores(const std::string& leaderboardId, const ScoreQuery& query,
                    ScoresCallback done) override;
    void loadUserNames(const std::vector<std::string>& userIds, UserNamesCallback done) override;
    void reportProgress(const std::string& achievementId, double percent,
                        StatusCallback done) override;
    void incrementAchievement(const std::string& achievementId, int steps,
                              StatusCallback done) override;
    void unlockAchievement(const std::string& achievementId, StatusCallback done) override;
    void loadAchievements(AchievementsCallback done) override;
    void openSavedGame(const std::string& name, ConflictResolver resolver,
                       OpenCallback done) override;
    void readSavedGame(const SavedGame& game, ReadCallback done) override;
    void commitSavedGame(const SavedGame& game, const SavedGameUpdate& update,
                         const SocialBytes& bytes, CommitCallback done) override;
    void listSavedGames(SavedGamesCallback done) override;
    void deleteSavedGame(const std::string& name, StatusCallback done) override;
    std::string deviceName() const override { return deviceName_; }

private:
    struct Failure {
        SocialStatus status = SocialStatus::Success;
        int times = -1;
    };
    struct BoardLine {
        std::string displayName;
        std::int64_t score = 0;
    };

    // Journals the call and decides its injected status (Success: none).
    SocialStatus record(SocialCall call, std::string detail);
    // Queues `task` with the call's delay.
    void answer(SocialCall call, std::function<void()> task);
    // The status a queued call ends with before doing anything: the injected one, or the
    // service's own refusals.
    SocialStatus gate(SocialCall call, SocialStatus injected) const;
    SocialStatus changeAchievement(const std::string& id, double percent, int steps);
    SocialStatus open(const std::string& slot, const ConflictResolver& resolver, SavedGame& game);
    ScorePage page(const std::string& boardId, const ScoreQuery& query) const;

    bool supported_ = true;
    bool authenticated_ = false;
    std::string userId_ = "double-player";
    std::string displayName_ = "Player";
    std::string deviceName_ = "test device";
    std::vector<Call> calls_;
    std::map<SocialCall, Failure> failures_;
    std::map<SocialCall, int> delays_;
    std::map<std::string, SavedGameVersion> conflicts_;
    std::map<std::string, std::map<std::string, BoardLine>> boards_;
    std::map<std::string, AchievementInfo> achievements_;
    std::map<std::string, SavedGameVersion> slots_;
    std::map<std::uint64_t, SavedGameVersion> open_;
    std::uint64_t nextToken_ = 1;
    // Stands in for the time of writing, so that listings have an order.
    std::int64_t commits_ = 0;
};

}  // namespace engine
