#include "engine/platform/LocalSocialService.h"

#include <chrono>

#include "engine/core/Log.h"
#include "engine/platform/SocialFailure.h"
#include "engine/platform/SocialNames.h"
#include "engine/platform/SqliteDatabase.h"

namespace engine {
namespace {

constexpr const char* kSignedOutMeanwhile = "the player signed out before the sign-in was made";

// Fills in the defaults before any member is built, so the rest of the class can use the options
// without checking for empty ones.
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

// The closures capture this, and the members are destroyed before the base class, so the queue has
// to be emptied here.
LocalSocialService::~LocalSocialService() {
    // Queued completions refer to this service's members; the worker, the first member to
    // go, still does the work handed to it.
    dropCompletions();
}

void LocalSocialService::defineAchievement(const std::string& id, int totalSteps, bool hidden) {
    worker_.start([this, id, totalSteps, hidden] { achievements_.define(id, totalSteps, hidden); });
}

void LocalSocialService::tellKeptAside(const std::filesystem::path& kept,
                                       const std::string& damage) {
    const std::string file = (options_.dataDir / kDatabaseName).string();
    Log::warning("Social: {} is damaged ({}); kept as {}", file, damage, kept.string());
    // Found by the worker; the player hears of it on the main thread, with the completion.
    std::lock_guard<std::mutex> lock(keptAsideMutex_);
    keptAside_.push_back("the local social data in " + file + " was damaged; it was kept as " +
                         kept.string() +
                         " and a fresh one started (the cloud folder still holds the "
                         "account's data)");
}

void LocalSocialService::tellKeptAsideNotices() {
    std::vector<std::string> told;
    {
        std::lock_guard<std::mutex> lock(keptAsideMutex_);
        told.swap(keptAside_);
    }
    if (!options_.notices)
        return;
    for (const std::string& text : told)
        options_.notices->post(PlayerNotice::Kind::FileKeptAside, text);
}

// Called from inside the queued work, so a score or a save carries the time at which the work ran,
// not the time of the call.
std::int64_t LocalSocialService::now() const {
    if (options_.clock)
        return options_.clock();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Runs the work synchronously, which lets callers capture their locals by reference. On success it
// returns early, logs nothing and leaves `why` untouched.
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
            // The handlers are tried in order, so the two specific ones must stay ahead of
            // std::exception. That one reports whatever else derives from it as IoError.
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
        if (!session_ || signedOutSinceTheCall())
            throw SocialFailure(SocialStatus::NotAuthenticated, "no player is signed in");
        if (name && !SocialNames::isValidName(*name))
            throw SocialFailure(SocialStatus::BadArgument, "not a valid name");
        const LocalSession me = *session_;
        work(me);
    });
}

// Settles the identity from the cloud, or from the database when the cloud is out of reach.
// session_ is set last, so a failure at any step leaves the earlier session as it was.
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
        // The cached identity stands in only for a network error, and only if this account has
        // signed in on this device before. Other failures, such as a damaged cloud file, are
        // passed on.
        if (e.status() != SocialStatus::NetworkError || !cached)
            throw;
        Log::warning("Social: signing in with the identity kept on this device: {}", e.what());
        profile = *cached;
    }
    // Stored under the account's own key, so each account name keeps its own identity for offline
    // sign-ins.
    store_.storeProfile(key, profile);
    session_ = LocalSession{options_.accountName, profile.userId, profile.displayName};
}

void LocalSocialService::perform(std::function<void()> work, std::function<void()> done) {
    const std::uint64_t signOuts = signOuts_;
    OrderedWorker::Ticket ticket = worker_.start([this, signOuts, work = std::move(work)] {
        workSignOuts_ = signOuts;
        work();
    });
    later([this, ticket, done = std::move(done)] {
        worker_.finish(ticket);
        tellKeptAsideNotices();
        if (done)
            done();
    });
}

bool LocalSocialService::signedOutSinceTheCall() const {
    return workSignOuts_ != signOuts_;
}

void LocalSocialService::authenticate(AuthCallback done) {
    struct Outcome {
        SocialStatus status = SocialStatus::Success;
        std::string why;
        std::optional<LocalSession> session;
    };
    const std::uint64_t signOuts = signOuts_;
    perform<Outcome>(
        [this] {
            Outcome o;
            if (signedOutSinceTheCall()) {
                o.status = SocialStatus::NotAuthenticated;
                o.why = kSignedOutMeanwhile;
            } else {
                o.status = attempt(
                    "sign-in", [this] { signIn(); }, &o.why);
            }
            o.session = session_;
            return o;
        },
        [this, signOuts, done = std::move(done)](Outcome& o) {
            // A sign-out since the call holds: the worker forgets this session after it.
            const bool signedOutSince = signOuts != signOuts_;
            if (!signedOutSince)
                signedIn_ = o.session;
            else if (o.status == SocialStatus::Success)
                o.why = kSignedOutMeanwhile;
            if (done)
                done(o.status == SocialStatus::Success && !signedOutSince, o.why);
        });
}

void LocalSocialService::signOut() {
    signedIn_.reset();
    ++signOuts_;
    worker_.start([this] {
        session_.reset();
        savedGames_.closeAll();
    });
}

void LocalSocialService::reportScore(const std::string& leaderboardId, std::int64_t score,
                                     StatusCallback done) {
    perform<SocialStatus>(
        [this, leaderboardId, score] {
            return attemptSignedIn("score report", &leaderboardId, [&](const LocalSession& me) {
                leaderboards_.report(me, leaderboardId, score, now());
            });
        },
        statusTo(std::move(done)));
}

void LocalSocialService::loadScores(const std::string& leaderboardId, const ScoreQuery& query,
                                    ScoresCallback done) {
    perform<std::pair<SocialStatus, ScorePage>>(
        [this, leaderboardId, query] {
            ScorePage page;
            SocialStatus status =
                attemptSignedIn("score query", &leaderboardId, [&](const LocalSession& me) {
                    if (query.maxResults < 1 || query.maxResults > ScoreQuery::kMaxResults)
                        throw SocialFailure(SocialStatus::BadArgument, "maxResults out of range");
                    page = leaderboards_.load(me, leaderboardId, query, now());
                });
            return std::make_pair(status, std::move(page));
        },
        pairTo(std::move(done)));
}

void LocalSocialService::loadUserNames(const std::vector<std::string>& userIds,
                                       UserNamesCallback done) {
    perform<std::pair<SocialStatus, std::vector<UserProfile>>>(
        [this, userIds] {
            std::vector<UserProfile> profiles;
            SocialStatus status = attemptSignedIn(
                "user names", nullptr,
                [&](const LocalSession& me) { profiles = leaderboards_.names(me, userIds); });
            return std::make_pair(status, std::move(profiles));
        },
        pairTo(std::move(done)));
}

void LocalSocialService::reportProgress(const std::string& achievementId, double percent,
                                        StatusCallback done) {
    perform<SocialStatus>(
        [this, achievementId, percent] {
            return attemptSignedIn(
                "achievement progress", &achievementId, [&](const LocalSession& me) {
                    achievements_.reportProgress(me.userId, achievementId, percent);
                });
        },
        statusTo(std::move(done)));
}

void LocalSocialService::incrementAchievement(const std::string& achievementId, int steps,
                                              StatusCallback done) {
    perform<SocialStatus>(
        [this, achievementId, steps] {
            return attemptSignedIn("achievement increment", &achievementId,
                                   [&](const LocalSession& me) {
                                       achievements_.increment(me.userId, achievementId, steps);
                                   });
        },
        statusTo(std::move(done)));
}

void LocalSocialService::unlockAchievement(const std::string& achievementId, StatusCallback done) {
    perform<SocialStatus>(
        [this, achievementId] {
            return attemptSignedIn(
                "achievement unlock", &achievementId,
                [&](const LocalSession& me) { achievements_.unlock(me.userId, achievementId); });
        },
        statusTo(std::move(done)));
}

void LocalSocialService::loadAchievements(AchievementsCallback done) {
    perform<std::pair<SocialStatus, std::vector<AchievementInfo>>>(
        [this] {
            std::vector<AchievementInfo> list;
            SocialStatus status = attemptSignedIn(
                "achievement list", nullptr,
                [&](const LocalSession& me) { list = achievements_.all(me.userId); });
            return std::make_pair(status, std::move(list));
        },
        pairTo(std::move(done)));
}

void LocalSocialService::openSavedGame(const std::string& name, ConflictResolver resolver,
                                       OpenCallback done) {
    // The resolver is the game's: it is asked on the main thread while the work waits.
    if (resolver) {
        resolver = [this, gameResolver = std::move(resolver)](const SavedGameVersion& stored,
                                                              const SavedGameVersion& incoming) {
            ConflictChoice choice = ConflictChoice::Stored;
            worker_.onMainThread([&] { choice = gameResolver(stored, incoming); });
            return choice;
        };
    }
    perform<std::pair<SocialStatus, SavedGame>>(
        [this, name, resolver = std::move(resolver)] {
            SavedGame game;
            SocialStatus status = attemptSignedIn(
                "saved game open", &name,
                [&](const LocalSession& me) { game = savedGames_.open(me, name, resolver); });
            return std::make_pair(status, std::move(game));
        },
        pairTo(std::move(done)));
}

void LocalSocialService::readSavedGame(const SavedGame& game, ReadCallback done) {
    perform<std::pair<SocialStatus, SocialBytes>>(
        [this, game] {
            SocialBytes bytes;
            SocialStatus status = attemptSignedIn(
                "saved game read", nullptr,
                [&](const LocalSession& me) { bytes = savedGames_.read(me, game); });
            return std::make_pair(status, std::move(bytes));
        },
        pairTo(std::move(done)));
}

void LocalSocialService::commitSavedGame(const SavedGame& game, const SavedGameUpdate& update,
                                         const SocialBytes& bytes, CommitCallback done) {
    perform<std::pair<SocialStatus, SavedGameMetadata>>(
        [this, game, update, bytes] {
            SavedGameMetadata written;
            SocialStatus status =
                attemptSignedIn("saved game commit", nullptr, [&](const LocalSession& me) {
                    written =
                        savedGames_.commit(me, game, update, bytes, options_.deviceName, now());
                });
            return std::make_pair(status, std::move(written));
        },
        pairTo(std::move(done)));
}

void LocalSocialService::listSavedGames(SavedGamesCallback done) {
    perform<std::pair<SocialStatus, std::vector<SavedGameMetadata>>>(
        [this] {
            std::vector<SavedGameMetadata> list;
            SocialStatus status =
                attemptSignedIn("saved game list", nullptr,
                                [&](const LocalSession& me) { list = savedGames_.list(me); });
            return std::make_pair(status, std::move(list));
        },
        pairTo(std::move(done)));
}

void LocalSocialService::deleteSavedGame(const std::string& name, StatusCallback done) {
    perform<SocialStatus>(
        [this, name] {
            return attemptSignedIn("saved game deletion", &name,
                                   [&](const LocalSession& me) { savedGames_.remove(me, name); });
        },
        statusTo(std::move(done)));
}

}  // namespace engine
