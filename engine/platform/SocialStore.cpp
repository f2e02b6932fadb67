#include "engine/platform/SocialStore.h"

#include "engine/platform/AsideName.h"
#include "engine/platform/SqliteDatabase.h"
#include "engine/platform/SqliteStatement.h"

namespace engine {
namespace {

// Runs whenever a store opens its file, so it must be repeatable; tables that exist are left as
// they are, and a column changed here does not reach them. The key of scores includes score and
// time, so a player can have many rows per board but no exact repeats.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS profiles(
    account TEXT PRIMARY KEY, user_id TEXT NOT NULL, display_name TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS users(user_id TEXT PRIMARY KEY, display_name TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS scores(
    board TEXT NOT NULL, user_id TEXT NOT NULL, score INTEGER NOT NULL, at_ms INTEGER NOT NULL,
    PRIMARY KEY(board, user_id, score, at_ms));
CREATE TABLE IF NOT EXISTS achievements(
    user_id TEXT NOT NULL, id TEXT NOT NULL, state INTEGER NOT NULL,
    current_steps INTEGER NOT NULL, total_steps INTEGER NOT NULL, percent REAL NOT NULL,
    PRIMARY KEY(user_id, id));
CREATE TABLE IF NOT EXISTS pending_saves(
    user_id TEXT NOT NULL, name TEXT NOT NULL, base_version INTEGER NOT NULL,
    version INTEGER NOT NULL, description TEXT NOT NULL, played_ms INTEGER NOT NULL,
    device TEXT NOT NULL, modified_ms INTEGER NOT NULL, data BLOB NOT NULL,
    PRIMARY KEY(user_id, name));
PRAGMA user_version = 1;
)sql";

// Each player's best in the span, then the first time it was reached for the tie-break.
constexpr const char* kRanking = R"sql(
WITH best AS (
    SELECT user_id, MAX(score) AS score FROM scores
    WHERE board = ?1 AND at_ms >= ?2 AND (?3 IS NULL OR user_id = ?3)
    GROUP BY user_id),
reached AS (
    SELECT b.user_id, b.score, MIN(s.at_ms) AS at_ms FROM best b
    JOIN scores s ON s.board = ?1 AND s.user_id = b.user_id AND s.score = b.score
                  AND s.at_ms >= ?2
    GROUP BY b.user_id, b.score)
SELECT r.user_id, r.score, COALESCE(u.display_name, ''),
       ROW_NUMBER() OVER (ORDER BY r.score DESC, r.at_ms ASC, r.user_id ASC) AS rank
FROM reached r LEFT JOIN users u ON u.user_id = r.user_id
ORDER BY rank
)sql";

// These numbers must agree with the enum's own values, because storeAchievement() writes the state
// by a plain cast. A number other than 0 or 2 reads as Revealed.
AchievementState stateFrom(std::int64_t value) {
    switch (value) {
        case 0:
            return AchievementState::Hidden;
        case 2:
            return AchievementState::Unlocked;
        default:
            return AchievementState::Revealed;
    }
}

// Moves the database and its journal files aside; false when the database itself stayed.
bool moveAside(const std::filesystem::path& file, const std::filesystem::path& aside) {
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    if (ec)
        return false;
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        std::filesystem::path journal = file;
        journal += suffix;
        std::filesystem::path keptJournal = aside;
        keptJournal += suffix;
        if (std::filesystem::exists(journal, ec))
            std::filesystem::rename(journal, keptJournal, ec);
    }
    return true;
}

}  // namespace

SocialStore::SocialStore(std::filesystem::path file, KeptAside keptAside)
    : file_(std::move(file)), keptAside_(std::move(keptAside)) {}

SocialStore::~SocialStore() = default;

SqliteDatabase& SocialStore::db() {
    if (!db_) {
        try {
            db_ = open();
        } catch (const SqliteError& e) {
            const std::filesystem::path aside = asideName(file_);
            if (!e.corrupt() || !moveAside(file_, aside))
                throw;
            db_ = open();
            if (keptAside_)
                keptAside_(aside, e.what());
        }
    }
    return *db_;
}

std::unique_ptr<SqliteDatabase> SocialStore::open() {
    auto db = std::make_unique<SqliteDatabase>(file_);
    db->exec(kSchema);
    return db;
}

void SocialStore::transaction(const std::function<void()>& body) {
    db().transaction(body);
}

std::optional<SocialStore::Profile> SocialStore::profile(const std::string& accountKey) {
    SqliteStatement q =
        db().prepare("SELECT user_id, display_name FROM profiles WHERE account = ?1");
    q.bind(1, accountKey);
    if (!q.step())
        return std::nullopt;
    return Profile{q.columnText(0), q.columnText(1)};
}

// A second store under the same account replaces user id and name. The name also goes to users,
// because ranking() and userName() look there and not in profiles.
void SocialStore::storeProfile(const std::string& accountKey, const Profile& profile) {
    db().prepare(
            "INSERT INTO profiles(account, user_id, display_name) VALUES(?1, ?2, ?3) "
            "ON CONFLICT(account) DO UPDATE SET user_id = ?2, display_name = ?3")
        .bind(1, accountKey)
        .bind(2, profile.userId)
        .bind(3, profile.displayName)
        .run();
    storeUserName(profile.userId, profile.displayName);
}

void SocialStore::storeUserName(const std::string& userId, const std::string& displayName) {
    db().prepare(
            "INSERT INTO users(user_id, display_name) VALUES(?1, ?2) "
            "ON CONFLICT(user_id) DO UPDATE SET display_name = ?2")
        .bind(1, userId)
        .bind(2, displayName)
        .run();
}

// An unknown user and one stored with an empty name both give an empty string.
std::string SocialStore::userName(const std::string& userId) {
    SqliteStatement q = db().prepare("SELECT display_name FROM users WHERE user_id = ?1");
    q.bind(1, userId);
    return q.step() ? q.columnText(0) : std::string();
}

std::vector<ScoreRow> SocialStore::scores(const std::string& boardId, const std::string& userId) {
    SqliteStatement q = db().prepare(
        "SELECT score, at_ms FROM scores WHERE board = ?1 AND user_id = ?2 ORDER BY at_ms");
    q.bind(1, boardId).bind(2, userId);
    std::vector<ScoreRow> rows;
    while (q.step())
        rows.push_back({q.columnInt(0), q.columnInt(1)});
    return rows;
}

// The given rows become the player's whole history on the board, so an empty list clears it.
// Delete and inserts share a transaction to keep the old rows from going without the new ones
// coming in.
void SocialStore::replaceScores(const std::string& boardId, const std::string& userId,
                                const std::vector<ScoreRow>& rows) {
    db().transaction([&] {
        db_->prepare("DELETE FROM scores WHERE board = ?1 AND user_id = ?2")
            .bind(1, boardId)
            .bind(2, userId)
            .run();
        // Prepared once and reused for the loop. OR IGNORE skips a row that repeats both score and
        // time, which would otherwise break the primary key.
        SqliteStatement insert = db_->prepare(
            "INSERT OR IGNORE INTO scores(board, user_id, score, at_ms) VALUES(?1, ?2, ?3, ?4)");
        for (const ScoreRow& row : rows) {
            insert.bind(1, boardId).bind(2, userId).bind(3, row.score).bind(4, row.atMs);
            insert.run();
            // SQLite does not accept new bindings on a statement that has been stepped until it is
            // reset.
            insert.reset();
        }
    });
}

// Counts scores made at sinceMs or later. If A first reached a best of 50 at time 200 and B at
// 100, B gets rank 1 and A rank 2; ranks are not shared. A user without a stored name comes with
// an empty one.
std::vector<ScoreEntry> SocialStore::ranking(const std::string& boardId, std::int64_t sinceMs,
                                             const std::string* onlyUser) {
    SqliteStatement q = db().prepare(kRanking);
    q.bind(1, boardId).bind(2, sinceMs);
    // An unbound parameter is NULL in SQLite, and the query takes a NULL ?3 as everybody. With
    // onlyUser the ranks are counted over that user alone, so the rank is 1, not the place on the
    // full board.
    if (onlyUser)
        q.bind(3, *onlyUser);
    std::vector<ScoreEntry> entries;
    while (q.step()) {
        ScoreEntry e;
        e.userId = q.columnText(0);
        e.score = q.columnInt(1);
        e.displayName = q.columnText(2);
        e.rank = static_cast<int>(q.columnInt(3));
        entries.push_back(std::move(e));
    }
    return entries;
}

std::optional<AchievementInfo> SocialStore::achievement(const std::string& userId,
                                                        const std::string& id) {
    SqliteStatement q = db().prepare(
        "SELECT id, state, current_steps, total_steps, percent FROM achievements "
        "WHERE user_id = ?1 AND id = ?2");
    q.bind(1, userId).bind(2, id);
    if (!q.step())
        return std::nullopt;
    // The column numbers follow the order of the SELECT, so the two must change together;
    // achievements() uses the same order.
    return AchievementInfo{q.columnText(0), stateFrom(q.columnInt(1)),
                           static_cast<int>(q.columnInt(2)), static_cast<int>(q.columnInt(3)),
                           q.columnDouble(4)};
}

// Overwrites the whole row, even with lower progress, so info must already hold the values to
// keep.
void SocialStore::storeAchievement(const std::string& userId, const AchievementInfo& info) {
    db().prepare(
            "INSERT INTO achievements(user_id, id, state, current_steps, total_steps, percent) "
            "VALUES(?1, ?2, ?3, ?4, ?5, ?6) ON CONFLICT(user_id, id) DO UPDATE SET "
            "state = ?3, current_steps = ?4, total_steps = ?5, percent = ?6")
        .bind(1, userId)
        .bind(2, info.id)
        .bind(3, static_cast<int>(info.state))
        .bind(4, info.currentSteps)
        .bind(5, info.totalSteps)
        .bind(6, info.percent)
        .run();
}

std::vector<AchievementInfo> SocialStore::achievements(const std::string& userId) {
    SqliteStatement q = db().prepare(
        "SELECT id, state, current_steps, total_steps, percent FROM achievements "
        "WHERE user_id = ?1 ORDER BY id");
    q.bind(1, userId);
    std::vector<AchievementInfo> list;
    while (q.step()) {
        list.push_back({q.columnText(0), stateFrom(q.columnInt(1)),
                        static_cast<int>(q.columnInt(2)), static_cast<int>(q.columnInt(3)),
                        q.columnDouble(4)});
    }
    return list;
}

std::optional<SocialStore::PendingSave> SocialStore::pendingSave(const std::string& userId,
                                                                 const std::string& slot) {
    SqliteStatement q = db().prepare(
        "SELECT base_version, version, description, played_ms, device, modified_ms, data "
        "FROM pending_saves WHERE user_id = ?1 AND name = ?2");
    q.bind(1, userId).bind(2, slot);
    if (!q.step())
        return std::nullopt;
    PendingSave p;
    p.baseVersion = q.columnInt(0);
    p.version.metadata.name = slot;
    p.version.metadata.version = q.columnInt(1);
    p.version.metadata.description = q.columnText(2);
    // storePendingSave() writes the bare count of playedTime, so that type has to stay in
    // milliseconds for the value to come back right.
    p.version.metadata.playedTime = std::chrono::milliseconds(q.columnInt(3));
    p.version.metadata.deviceName = q.columnText(4);
    p.version.metadata.modifiedAtMs = q.columnInt(5);
    p.version.bytes = q.columnBlob(6);
    return p;
}

// The key uses the name in the metadata, which must be the slot later passed to pendingSave() and
// dropPendingSave(). A second save for the same user and slot replaces the first, base version
// included.
void SocialStore::storePendingSave(const std::string& userId, const PendingSave& pending) {
    const SavedGameMetadata& m = pending.version.metadata;
    db().prepare(
            "INSERT OR REPLACE INTO pending_saves(user_id, name, base_version, version, "
            "description, played_ms, device, modified_ms, data) "
            "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)")
        .bind(1, userId)
        .bind(2, m.name)
        .bind(3, pending.baseVersion)
        .bind(4, m.version)
        .bind(5, m.description)
        .bind(6, static_cast<std::int64_t>(m.playedTime.count()))
        .bind(7, m.deviceName)
        .bind(8, m.modifiedAtMs)
        .bindBlob(9, pending.version.bytes)
        .run();
}

void SocialStore::dropPendingSave(const std::string& userId, const std::string& slot) {
    db().prepare("DELETE FROM pending_saves WHERE user_id = ?1 AND name = ?2")
        .bind(1, userId)
        .bind(2, slot)
        .run();
}

}  // namespace engine
