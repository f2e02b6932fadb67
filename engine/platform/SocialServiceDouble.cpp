/*
 * Plays a social service from maps in memory, with answers a test can steer. A call with a
 * completion runs in two halves: record() journals it and settles its injected failure at once,
 * then answer() queues the rest through later(). When that task runs, gate() checks support and
 * sign-in, the maps are read or changed, and the completion, if given, gets the status. A sign-out
 * between call and answer therefore changes the outcome, while a failWith() made in between does
 * not. Reading and committing a saved game need a token from openSavedGame().
 */
#include "engine/platform/SocialServiceDouble.h"

#include <algorithm>

#include "engine/platform/ScoreWindow.h"

namespace engine {

// Answers still queued read the identity when they run, so a score reported just before this call
// lands under the new player.
void SocialServiceDouble::setPlayer(std::string userId, std::string displayName) {
    userId_ = std::move(userId);
    displayName_ = std::move(displayName);
}

// Zero times clears the failure just as Success does: a stored 0 would not be counted down in
// record() and would fail calls without end.
void SocialServiceDouble::failWith(SocialCall call, SocialStatus status, int times) {
    if (status == SocialStatus::Success || times == 0) {
        failures_.erase(call);
        return;
    }
    failures_[call] = {status, times};
}

void SocialServiceDouble::conflictOnNextOpen(const std::string& slot, SavedGameVersion stored) {
    stored.metadata.name = slot;
    conflicts_[slot] = std::move(stored);
}

// Also the write path of reportScore(). The display name is overwritten on each call, the score
// only when it is higher: 40 then 30 leaves 40.
void SocialServiceDouble::addScore(const std::string& boardId, const std::string& userId,
                                   const std::string& displayName, std::int64_t score) {
    BoardLine& line = boards_[boardId][userId];
    line.displayName = displayName;
    line.score = std::max(line.score, score);
}

// Defining a known id again starts it afresh, with its progress gone. A negative step count
// becomes 0, and with 0 the achievement cannot be incremented.
void SocialServiceDouble::defineAchievement(const std::string& id, int totalSteps, bool hidden) {
    AchievementInfo info;
    info.id = id;
    info.totalSteps = std::max(0, totalSteps);
    info.state = hidden ? AchievementState::Hidden : AchievementState::Revealed;
    achievements_[id] = info;
}

// Counts journal lines, so calls that failed or still wait for their answer are included.
int SocialServiceDouble::count(SocialCall call) const {
    return static_cast<int>(
        std::count_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.call == call; }));
}

std::optional<SavedGameVersion> SocialServiceDouble::savedGame(const std::string& slot) const {
    auto it = slots_.find(slot);
    return it == slots_.end() ? std::nullopt : std::optional<SavedGameVersion>(it->second);
}

std::optional<AchievementInfo> SocialServiceDouble::achievement(const std::string& id) const {
    auto it = achievements_.find(id);
    return it == achievements_.end() ? std::nullopt : std::optional<AchievementInfo>(it->second);
}

// Failures are used up in call order, however late the answers come. With times = 2 the first call
// leaves 1, the second reaches 0 and removes the entry, and the third gets Success. A negative
// count is not lowered and lasts until failWith() changes it.
SocialStatus SocialServiceDouble::record(SocialCall call, std::string detail) {
    calls_.push_back({call, std::move(detail)});
    auto it = failures_.find(call);
    if (it == failures_.end())
        return SocialStatus::Success;
    SocialStatus status = it->second.status;
    if (it->second.times > 0 && --it->second.times == 0)
        failures_.erase(it);
    return status;
}

void SocialServiceDouble::answer(SocialCall call, std::function<void()> task) {
    auto it = delays_.find(call);
    later(std::move(task), it == delays_.end() ? 0 : it->second);
}

// The order of the tests decides which status wins: an injected failure hides a missing service,
// which in turn hides a missing sign-in.
SocialStatus SocialServiceDouble::gate(SocialCall call, SocialStatus injected) const {
    if (injected != SocialStatus::Success)
        return injected;
    if (!supported_)
        return SocialStatus::NotSupported;
    if (call != SocialCall::Authenticate && !authenticated_)
        return SocialStatus::NotAuthenticated;
    return SocialStatus::Success;
}

// A failed attempt leaves the sign-in state as it was, so a player who was signed in before stays
// signed in.
void SocialServiceDouble::authenticate(AuthCallback done) {
    SocialStatus injected = record(SocialCall::Authenticate, {});
    answer(SocialCall::Authenticate, [this, injected, done = std::move(done)] {
        SocialStatus status = gate(SocialCall::Authenticate, injected);
        if (status == SocialStatus::Success)
            authenticated_ = true;
        if (done)
            done(status == SocialStatus::Success,
                 status == SocialStatus::Success ? std::string() : toString(status));
    });
}

// Goes past record(), so a failure set for SignOut has no effect. Clearing the open games makes
// their tokens invalid: using one after a new sign-in ends with BadArgument.
void SocialServiceDouble::signOut() {
    calls_.push_back({SocialCall::SignOut, {}});
    authenticated_ = false;
    open_.clear();
}

void SocialServiceDouble::reportScore(const std::string& leaderboardId, std::int64_t score,
                                      StatusCallback done) {
    SocialStatus injected = record(SocialCall::ReportScore,
                                   "board=" + leaderboardId + " score=" + std::to_string(score));
    answer(SocialCall::ReportScore, [this, injected, leaderboardId, score, done = std::move(done)] {
        SocialStatus status = gate(SocialCall::ReportScore, injected);
        if (status == SocialStatus::Success)
            addScore(leaderboardId, userId_, displayName_, score);
        if (done)
            done(status);
    });
}

// Ranks the whole board first and cuts the window last, so that ranks, total and the player's own
// entry do not depend on which part was asked for.
ScorePage SocialServiceDouble::page(const std::string& boardId, const ScoreQuery& query) const {
    std::vector<ScoreEntry> ranking;
    auto board = boards_.find(boardId);
    if (board != boards_.end()) {
        for (const auto& [user, line] : board->second) {
            if (query.collection == ScoreQuery::Collection::Public || user == userId_)
                ranking.push_back({0, user, line.displayName, line.score});
        }
    }
    // The map yields users in id order and the stable sort keeps that order for equal scores, so
    // ties come out the same on each run. Scores 50, 40 and 40 get ranks 1, 2 and 3.
    std::stable_sort(ranking.begin(), ranking.end(),
                     [](const ScoreEntry& a, const ScoreEntry& b) { return a.score > b.score; });
    ScorePage result;
    for (std::size_t i = 0; i < ranking.size(); ++i) {
        ranking[i].rank = static_cast<int>(i + 1);
        if (ranking[i].userId == userId_)
            result.player = ranking[i];
    }
    result.entries = scoreWindow(ranking, query, userId_);
    result.total = static_cast<int>(ranking.size());
    return result;
}

void SocialServiceDouble::loadScores(const std::string& leaderboardId, const ScoreQuery& query,
                                     ScoresCallback done) {
    SocialStatus injected = record(SocialCall::LoadScores, "board=" + leaderboardId);
    answer(SocialCall::LoadScores, [this, injected, leaderboardId, query, done = std::move(done)] {
        SocialStatus status = gate(SocialCall::LoadScores, injected);
        ScorePage result;
        if (status == SocialStatus::Success)
            result = page(leaderboardId, query);
        if (done)
            done(status, result);
    });
}

// Gives one profile per requested id, in the order asked, repeats included. An id found nowhere
// gets an empty name.
void SocialServiceDouble::loadUserNames(const std::vector<std::string>& userIds,
                                        UserNamesCallback done) {
    SocialStatus injected =
        record(SocialCall::LoadUserNames, "count=" + std::to_string(userIds.size()));
    answer(SocialCall::LoadUserNames, [this, injected, userIds, done = std::move(done)] {
        SocialStatus status = gate(SocialCall::LoadUserNames, injected);
        std::vector<UserProfile> profiles;
        if (status == SocialStatus::Success) {
            for (const std::string& id : userIds) {
                std::string name = id == userId_ ? displayName_ : std::string();
                // The loop does not stop at a match: if boards hold different names, the last
                // board in id order wins, even over the player's own display name.
                for (const auto& [board, lines] : boards_) {
                    if (auto it = lines.find(id); it != lines.end())
                        name = it->second.displayName;
                }
                profiles.push_back({id, name});
            }
        }
        if (done)
            done(status, profiles);
    });
}

// Works in two modes: steps above 0 count towards totalSteps and replace the percent passed in,
// otherwise percent is taken as given. An id not defined before gets its entry here.
SocialStatus SocialServiceDouble::changeAchievement(const std::string& id, double percent,
                                                    int steps) {
    AchievementInfo& a = achievements_[id];
    a.id = id;
    if (steps > 0) {
        if (a.totalSteps <= 0)
            return SocialStatus::BadArgument;
        // Capped at the total: 3 of 5 steps plus 4 gives 5, which is 100 percent.
        a.currentSteps = std::min(a.totalSteps, a.currentSteps + steps);
        percent = 100.0 * a.currentSteps / a.totalSteps;
    }
    if (percent < 0 || percent > 100)
        return SocialStatus::BadArgument;
    // Unlocking is final: later valid reports succeed without changing state or percent.
    if (a.state == AchievementState::Unlocked)
        return SocialStatus::Success;
    // Progress does not fall back. With 60 percent reported and 3 of 10 steps done, one more step
    // works out at 40 percent, and 60 stays.
    a.percent = std::max(a.percent, percent);
    a.state = a.percent >= 100 ? AchievementState::Unlocked : AchievementState::Revealed;
    // Unlocking by percent skips the steps, so they are filled up here to agree with the state.
    if (a.state == AchievementState::Unlocked)
        a.currentSteps = a.totalSteps;
    return SocialStatus::Success;
}

void SocialServiceDouble::reportProgress(const std::string& achievementId, double percent,
                                         StatusCallback done) {
    SocialStatus injected = record(SocialCall::ReportProgress,
                                   "id=" + achievementId + " percent=" + std::to_string(percent));
    answer(SocialCall::ReportProgress,
           [this, injected, achievementId, percent, done = std::move(done)] {
               SocialStatus status = gate(SocialCall::ReportProgress, injected);
               if (status == SocialStatus::Success)
                   status = changeAchievement(achievementId, percent, 0);
               if (done)
                   done(status);
           });
}

void SocialServiceDouble::incrementAchievement(const std::string& achievementId, int steps,
                                               StatusCallback done) {
    SocialStatus injected = record(SocialCall::IncrementAchievement,
                                   "id=" + achievementId + " steps=" + std::to_string(steps));
    answer(SocialCall::IncrementAchievement,
           [this, injected, achievementId, steps, done = std::move(done)] {
               SocialStatus status = gate(SocialCall::IncrementAchievement, injected);
               // Fewer than 1 step is refused here, because changeAchievement() would take 0 steps
               // as a report of 0 percent and return Success.
               if (status == SocialStatus::Success)
                   status = steps < 1 ? SocialStatus::BadArgument
                                      : changeAchievement(achievementId, 0, steps);
               if (done)
                   done(status);
           });
}

// Takes the path of a 100 percent report, so it also completes an incremental achievement with
// steps left.
void SocialServiceDouble::unlockAchievement(const std::string& achievementId, StatusCallback done) {
    SocialStatus injected = record(SocialCall::UnlockAchievement, "id=" + achievementId);
    answer(SocialCall::UnlockAchievement, [this, injected, achievementId, done = std::move(done)] {
        SocialStatus status = gate(SocialCall::UnlockAchievement, injected);
        if (status == SocialStatus::Success)
            status = changeAchievement(achievementId, 100, 0);
        if (done)
            done(status);
    });
}

void SocialServiceDouble::loadAchievements(AchievementsCallback done) {
    SocialStatus injected = record(SocialCall::LoadAchievements, {});
    answer(SocialCall::LoadAchievements, [this, injected, done = std::move(done)] {
        SocialStatus status = gate(SocialCall::LoadAchievements, injected);
        std::vector<AchievementInfo> list;
        if (status == SocialStatus::Success) {
            for (const auto& [id, info] : achievements_)
                list.push_back(info);
        }
        if (done)
            done(status, list);
    });
}

// Settles a planned conflict, then stores a snapshot of the slot under a new token. Reads come
// from that snapshot, and a commit is checked against its version.
SocialStatus SocialServiceDouble::open(const std::string& slot, const ConflictResolver& resolver,
                                       SavedGame& game) {
    SavedGameVersion& current = slots_[slot];
    current.metadata.name = slot;
    if (auto conflict = conflicts_.find(slot); conflict != conflicts_.end()) {
        // Without a resolver the planned conflict stays in place, so the next open of the slot
        // meets it again.
        if (!resolver)
            return SocialStatus::Conflict;
        // Copied before the erase destroys it. Erasing ahead of the resolver uses the conflict up
        // whichever side is chosen.
        SavedGameVersion stored = conflict->second;
        conflicts_.erase(conflict);
        SavedGameVersion incoming = current;
        if (resolver(stored, incoming) == ConflictChoice::Stored) {
            current = stored;
        } else {
            current = incoming;
            // Incoming content that wins must be newer than both sides: versions 7 and 3 give 8.
            // Stored content that wins keeps its own number.
            current.metadata.version =
                std::max(stored.metadata.version, incoming.metadata.version) + 1;
        }
    }
    game = {nextToken_++, current.metadata};
    open_[game.token] = current;
    return SocialStatus::Success;
}

void SocialServiceDouble::openSavedGame(const std::string& name, ConflictResolver resolver,
                                        OpenCallback done) {
    SocialStatus injected = record(SocialCall::OpenSavedGame, "name=" + name);
    answer(SocialCall::OpenSavedGame,
           [this, injected, name, resolver = std::move(resolver), done = std::move(done)] {
               SocialStatus status = gate(SocialCall::OpenSavedGame, injected);
               SavedGame game;
               if (status == SocialStatus::Success)
                   status = open(name, resolver, game);
               if (done)
                   done(status, game);
           });
}

// Gives the bytes as they were at the open, even if the slot was committed or deleted since.
// Reading leaves the token valid for a later commit.
void SocialServiceDouble::readSavedGame(const SavedGame& game, ReadCallback done) {
    SocialStatus injected = record(SocialCall::ReadSavedGame, "name=" + game.metadata.name);
    answer(SocialCall::ReadSavedGame, [this, injected, game, done = std::move(done)] {
        SocialStatus status = gate(SocialCall::ReadSavedGame, injected);
        SocialBytes bytes;
        auto it = open_.find(game.token);
        if (status == SocialStatus::Success && it == open_.end())
            status = SocialStatus::BadArgument;
        if (status == SocialStatus::Success)
            bytes = it->second.bytes;
        if (done)
            done(status, bytes);
    });
}

// Writes only if the slot still has the version the game was opened at. With two games opened at
// version 2, the first commit writes 3 and the second, finding 3, ends with Conflict.
void SocialServiceDouble::commitSavedGame(const SavedGame& game, const SavedGameUpdate& update,
                                          const SocialBytes& bytes, CommitCallback done) {
    SocialStatus injected =
        record(SocialCall::CommitSavedGame,
               "name=" + game.metadata.name + " description=" + update.description);
    answer(SocialCall::CommitSavedGame,
           [this, injected, game, update, bytes, done = std::move(done)] {
               SocialStatus status = gate(SocialCall::CommitSavedGame, injected);
               SavedGameMetadata written;
               auto it = open_.find(game.token);
               if (status == SocialStatus::Success && it == open_.end())
                   status = SocialStatus::BadArgument;
               if (status == SocialStatus::Success) {
                   SavedGameVersion& slot = slots_[game.metadata.name];
                   if (slot.metadata.version != it->second.metadata.version) {
                       status = SocialStatus::Conflict;
                   } else {
                       slot.metadata = {game.metadata.name, slot.metadata.version + 1,
                                        update.description, update.playedTime,
                                        deviceName_,        ++commits_};
                       slot.bytes = bytes;
                       written = slot.metadata;
                   }
                   // A conflict spends the token just as a write does, so another try needs a new
                   // open. A commit refused by gate() does not get here and leaves the token in
                   // place.
                   open_.erase(it);
               }
               if (done)
                   done(status, written);
           });
}

void SocialServiceDouble::listSavedGames(SavedGamesCallback done) {
    SocialStatus injected = record(SocialCall::ListSavedGames, {});
    answer(SocialCall::ListSavedGames, [this, injected, done = std::move(done)] {
        SocialStatus status = gate(SocialCall::ListSavedGames, injected);
        std::vector<SavedGameMetadata> list;
        if (status == SocialStatus::Success) {
            for (const auto& [name, slot] : slots_) {
                // Opening a name creates a slot entry too, so entries whose version is not above 0
                // are left out.
                if (slot.metadata.version > 0)
                    list.push_back(slot.metadata);
            }
            std::sort(list.begin(), list.end(),
                      [](const auto& a, const auto& b) { return a.modifiedAtMs > b.modifiedAtMs; });
        }
        if (done)
            done(status, list);
    });
}

// Deleting a name without a slot also succeeds. Games already open keep their snapshots, and a
// planned conflict for the name stays.
void SocialServiceDouble::deleteSavedGame(const std::string& name, StatusCallback done) {
    SocialStatus injected = record(SocialCall::DeleteSavedGame, "name=" + name);
    answer(SocialCall::DeleteSavedGame, [this, injected, name, done = std::move(done)] {
        SocialStatus status = gate(SocialCall::DeleteSavedGame, injected);
        if (status == SocialStatus::Success)
            slots_.erase(name);
        if (done)
            done(status);
    });
}

}  // namespace engine
