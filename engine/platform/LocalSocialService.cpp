#include "engine/platform/LocalSocialService.h"

#include <chrono>

#include "engine/core/Log.h"
#include "engine/platform/SocialFailure.h"
#include "engine/platform/SocialNames.h"
#include "engine/platform/SqliteDatabase.h"

namespace engine {
namespace {

LocalSocialService::Options completed(LocalSocialService::Options o) {
    if (o.cloudDir.empty())
        o.cloudDir = o.dataDir / "cloud";
    if (o.accountName.empty())
        o.accountName = SocialNames::systemUserName();
    if (o.deviceName.empty())
        o.deviceName = SocialNames::hostName();
    return o;
}

}  // namespace

LocalSocialService::LocalSocialService(Options options)
    : options_(completed(std::move(options))),
      store_(options_.dataDir / kDatabaseName,
             [this](const std::filesystem::path& kept, const std::string& damage) {
                 tellKeptAside(kept, damage);
             }),
      cloud_(options_.cloudDir),
      leaderboards_(store_, cloud_),
      achievements_(store_),
      savedGames_(store_, cloud_) {}

LocalSocialService::~LocalSocialService() {
    // Queued work refers to this service's members.
    dropCompletions();
}

void LocalSocialService::defineAchievement(const std::string& id, int totalSteps, bool hidden) {
    achievements_.define(id, totalSteps, hidden);
}

void LocalSocialService::tellKeptAside(const std::filesystem::path& kept,
                                       const std::string& damage) {
    const std::string file = (options_.dataDir / kDatabaseName).string();
    Log::warning("Social: {} is damaged ({}); kept as {}", file, damage, kept.string());
    if (options_.notices) {
        options_.notices->post(PlayerNotice::Kind::FileKeptAside,
                               "the local social data in " + file +
                                   " was damaged; it was kept as " + kept.string() +
                                   " and a fresh one started (the cloud folder still holds the "
                                   "account's data)");
    }
}

std::int64_t LocalSocialService::now() const {
    if (options_.clock)
        return options_.clock();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

SocialStatus LocalSocialService::attempt(const char* what, const std::function<void()>& work,
                                         std::string* why) {
    SocialStatus status = SocialStatus::Success;
    std::string message;
    if (!options_.supported) {
        status = SocialStatus::NotSupported;
        message = "the social games service is not available on this device";
    } else {
        try {
            work();
            return SocialStatus::Success;
        } catch (const SocialFailure& e) {
            status = e.status();
            message = e.what();
        } catch (const SqliteError& e) {
            status = e.corrupt() ? SocialStatus::Corrupt : SocialStatus::IoError;
            message =
                "social database " + (options_.dataDir / kDatabaseName).string() + ": " + e.what();
        } catch (const std::exception& e) {
            status = SocialStatus::IoError;
            message = e.what();
        }
    }
    Log::warning("Social: {} failed ({}): {}", what, toString(status), message);
    if (why)
        *why = message;
    return status;
}

SocialStatus LocalSocialService::attemptSignedIn(
    const char* what, const std::string* name,
    const std::function<void(const LocalSession&)>& work) {
    return attempt(what, [&] {
        if (!session_)
            throw SocialFailure(SocialStatus::NotAuthenticated, "no player is signed in");
        if (name && !SocialNames::isValidName(*name))
            throw SocialFailure(SocialStatus::BadArgument, "not a valid name");
        const LocalSession me = *session_;
        work(me);
    });
}

void LocalSocialService::signIn() {
    const std::string key = SocialNames::fileStem(options_.accountName);
    // The database is asked first, so that a damaged one stops the sign-in before the cloud
    // folder is touched.
    std::optional<SocialStore::Profile> cached = store_.profile(key);
    SocialStore::Profile profile;
    try {
        SocialCloud::Account a =
            cloud_.signIn(options_.accountName, options_.accountName, options_.displayName);
        profile = {a.userId, a.displayName};
    } catch (const SocialFailure& e) {
        if (e.status() != SocialStatus::NetworkError || !cached)
            throw;
        Log::warning("Social: signing in with the identity kept on this device: {}", e.what());
        profile = *cached;
    }
    store_.storeProfile(key, profile);
    session_ = LocalSession{options_.accountName, profile.userId, profile.displayName};
}

void LocalSocialService::authenticate(AuthCallback done) {
    later([this, done = std::move(done)] {
        std::string why;
        SocialStatus status = attempt(
            "sign-in", [this] { signIn(); }, &why);
        if (done)
            done(status == SocialStatus::Success, why);
    });
}

void LocalSocialService::signOut() {
    session_.reset();
    savedGames_.closeAll();
}

void LocalSocialService::reportScore(const std::string& leaderboardId, std::int64_t score,
                                     StatusCallback done) {
    later([this, leaderboardId, score, done = std::move(done)] {
        SocialStatus status = attemptSignedIn(
            "score report", &leaderboardId,
            [&](const LocalSession& me) { leaderboards_.report(me, leaderboardId, score, now()); });
        if (done)
            done(status);
    });
}

void LocalSocialService::loadScores(const std::string& leaderboardId, const ScoreQuery& query,
                                    ScoresCallback done) {
    later([this, leaderboardId, query, done = std::move(done)] {
        ScorePage page;
        SocialStatus status =
            attemptSignedIn("score query", &leaderboardId, [&](const LocalSession& me) {
                if (query.maxResults < 1 || query.maxResults > ScoreQuery::kMaxResults)
                    throw SocialFailure(SocialStatus::BadArgument, "maxResults out of range");
                page = leaderboards_.load(me, leaderboardId, query, now());
            });
        if (done)
            done(status, page);
    });
}

void LocalSocialService::loadUserNames(const std::vector<std::string>& userIds,
                                       UserNamesCallback done) {
    later([this, userIds, done = std::move(done)] {
        std::vector<UserProfile> profiles;
        SocialStatus status = attemptSignedIn("user names", nullptr, [&](const LocalSession& me) {
            profiles = leaderboards_.names(me, userIds);
        });
        if (done)
            done(status, profiles);
    });
}

void LocalSocialService::reportProgress(const std::string& achievementId, double percent,
                                        StatusCallback done) {
    later([this, achievementId, percent, done = std::move(done)] {
        SocialStatus status =
            attemptSignedIn("achievement progress", &achievementId, [&](const LocalSession& me) {
                achievements_.reportProgress(me.userId, achievementId, percent);
            });
        if (done)
            done(status);
    });
}

void LocalSocialService::incrementAchievement(const std::string& achievementId, int steps,
                                              StatusCallback done) {
    later([this, achievementId, steps, done = std::move(done)] {
        SocialStatus status =
            attemptSignedIn("achievement increment", &achievementId, [&](const LocalSession& me) {
                achievements_.increment(me.userId, achievementId, steps);
            });
        if (done)
            done(status);
    });
}

void LocalSocialService::unlockAchievement(const std::string& achievementId, StatusCallback done) {
    later([this, achievementId, done = std::move(done)] {
        SocialStatus status = attemptSignedIn(
            "achievement unlock", &achievementId,
            [&](const LocalSession& me) { achievements_.unlock(me.userId, achievementId); });
        if (done)
            done(status);
    });
}

void LocalSocialService::loadAchievements(AchievementsCallback done) {
    later([this, done = std::move(done)] {
        std::vector<AchievementInfo> list;
        SocialStatus status =
            attemptSignedIn("achievement list", nullptr,
                            [&](const LocalSession& me) { list = achievements_.all(me.userId); });
        if (done)
            done(status, list);
    });
}

void LocalSocialService::openSavedGame(const std::string& name, ConflictResolver resolver,
                                       OpenCallback done) {
    later([this, name, resolver = std::move(resolver), done = std::move(done)] {
        SavedGame game;
        SocialStatus status = attemptSignedIn(
            "saved game open", &name,
            [&](const LocalSession& me) { game = savedGames_.open(me, name, resolver); });
        if (done)
            done(status, game);
    });
}

void LocalSocialService::readSavedGame(const SavedGame& game, ReadCallback done) {
    later([this, game, done = std::move(done)] {
        SocialBytes bytes;
        SocialStatus status =
            attemptSignedIn("saved game read", nullptr,
                            [&](const LocalSession& me) { bytes = savedGames_.read(me, game); });
        if (done)
            done(status, bytes);
    });
}

void LocalSocialService::commitSavedGame(const SavedGame& game, const SavedGameUpdate& update,
                                         const SocialBytes& bytes, CommitCallback done) {
    later([this, game, update, bytes, done = std::move(done)] {
        SavedGameMetadata written;
        SocialStatus status =
            attemptSignedIn("saved game commit", nullptr, [&](const LocalSession& me) {
                written = savedGames_.commit(me, game, update, bytes, options_.deviceName, now());
            });
        if (done)
            done(status, written);
    });
}

void LocalSocialService::listSavedGames(SavedGamesCallback done) {
    later([this, done = std::move(done)] {
        std::vector<SavedGameMetadata> list;
        SocialStatus status =
            attemptSignedIn("saved game list", nullptr,
                            [&](const LocalSession& me) { list = savedGames_.list(me); });
        if (done)
            done(status, list);
    });
}

void LocalSocialService::deleteSavedGame(const std::string& name, StatusCallback done) {
    later([this, name, done = std::move(done)] {
        SocialStatus status =
            attemptSignedIn("saved game deletion", &name,
                            [&](const LocalSession& me) { savedGames_.remove(me, name); });
        if (done)
            done(status);
    });
}

}  // namespace engine
