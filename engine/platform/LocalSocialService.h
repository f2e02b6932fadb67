#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/LocalAchievements.h"
#include "engine/platform/LocalLeaderboards.h"
#include "engine/platform/LocalSavedGames.h"
#include "engine/platform/LocalSession.h"
#include "engine/platform/OrderedWorker.h"
#include "engine/platform/PlayerNotices.h"
#include "engine/platform/SocialCloud.h"
#include "engine/platform/SocialService.h"
#include "engine/platform/SocialStore.h"

namespace engine {

/// The social games service of a desktop: a local profile with leaderboards, achievements and
/// saved games, kept in one SQLite database in the data folder ("social.sqlite"), and a cloud
/// folder standing in for the service's servers (see SocialCloud). The cloud folder holds the
/// accounts: signing in to an account name the folder does not know makes it, with a new
/// random user id, so two data folders sharing a cloud folder and an account name are two
/// devices of one player. The database caches the identity (signing in works without the
/// cloud folder once it has worked with it) and keeps the achievements and the saved-game
/// versions the cloud has not taken (see LocalSavedGames for conflicts).
///
/// The work of every call runs on the service's own thread (OrderedWorker), in call order,
/// so that its database and files cost the frame nothing; its completion runs in the next
/// poll, which waits for the work if it is not done yet (where there is no thread, the work
/// runs there, just before its completion). Nothing touches the disk inside the call itself.
/// A sign-out holds against the calls made before it whose work had not begun. A damaged
/// database or cloud file gives the status Corrupt,
/// never a crash; a database found damaged when it is first opened is kept aside and a fresh
/// one started (see SocialStore), and the player is told.
class LocalSocialService : public SocialService {
public:
    struct Options {
        /// The device's data folder; it must exist.
        std::filesystem::path dataDir;
        /// The cloud folder (made when missing); empty means "cloud" inside the data folder.
        std::filesystem::path cloudDir;
        /// The account this device signs in to; empty means the system user's name.
        std::string accountName;
        /// When not empty, the account's display name is set to this at sign-in. A new account
        /// is otherwise named after the account name.
        std::string displayName;
        /// Empty means the host name.
        std::string deviceName;
        /// False makes the service absent (every call fails with NotSupported).
        bool supported = true;
        /// Milliseconds since the Unix epoch; empty means the system clock.
        std::function<std::int64_t()> clock;
        /// Where the player hears of a damaged database kept aside (null: the log only). It
        /// must outlive the service.
        PlayerNotices* notices = nullptr;
    };

    /// The database file's name inside the data folder.
    static constexpr const char* kDatabaseName = "social.sqlite";

    /// A signed-out service; nothing is read or made on disk before the first call's work.
    explicit LocalSocialService(Options options);
    ~LocalSocialService() override;

    /// Declares an achievement (see LocalAchievements::define). Call before the player uses it.
    void defineAchievement(const std::string& id, int totalSteps = 0, bool hidden = false);

    /// The cloud folder in use.
    const std::filesystem::path& cloudDir() const { return cloud_.folder(); }

    // SocialService.
    bool supported() const override { return options_.supported; }
    void authenticate(AuthCallback done) override;
    void signOut() override;
    bool authenticated() const override { return signedIn_.has_value(); }
    std::string userId() const override { return signedIn_ ? signedIn_->userId : std::string(); }
    std::string displayName() const override {
        return signedIn_ ? signedIn_->displayName : std::string();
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
    std::string deviceName() const override { return options_.deviceName; }

private:
    // Hands `work` to the worker now and runs `done` in the next poll, once the work is over.
    void perform(std::function<void()> work, std::function<void()> done);
    // As above, for work that makes a `Result`, which `done` gets.
    template <class Result, class Work, class Done>
    void perform(Work work, Done done) {
        auto result = std::make_shared<Result>();
        perform([result, work = std::move(work)]() mutable { *result = work(); },
                [result, done = std::move(done)]() mutable { done(*result); });
    }
    template <class Callback>
    static auto statusTo(Callback done) {
        return [done = std::move(done)](SocialStatus status) {
            if (done)
                done(status);
        };
    }
    template <class Callback>
    static auto pairTo(Callback done) {
        return [done = std::move(done)](auto& result) {
            if (done)
                done(result.first, result.second);
        };
    }
    // On the worker: whether the player signed out after the running work's call.
    bool signedOutSinceTheCall() const;
    void tellKeptAsideNotices();

    // Runs `work` and tells how it went; the messages of failures go to the log.
    SocialStatus attempt(const char* what, const std::function<void()>& work,
                         std::string* why = nullptr);
    // As attempt(), for work that needs a signed-in player and a valid name.
    SocialStatus attemptSignedIn(const char* what, const std::string* name,
                                 const std::function<void(const LocalSession&)>& work);
    void signIn();
    std::int64_t now() const;
    void tellKeptAside(const std::filesystem::path& kept, const std::string& damage);

    Options options_;
    SocialStore store_;
    SocialCloud cloud_;
    LocalLeaderboards leaderboards_;
    LocalAchievements achievements_;
    LocalSavedGames savedGames_;
    std::optional<LocalSession> session_;   // as the worker's work sees it
    std::optional<LocalSession> signedIn_;  // as the main thread sees it
    std::atomic<std::uint64_t> signOuts_ = 0;
    std::uint64_t workSignOuts_ = 0;  // the sign-outs before the running work's call
    std::mutex keptAsideMutex_;
    std::vector<std::string> keptAside_;  // notices the worker found, for the main thread
    OrderedWorker worker_;                // last: it stops, its work done, before the rest goes
};

}  // namespace engine
