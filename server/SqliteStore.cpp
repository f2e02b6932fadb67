#include <sqlite3.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "server/FeedbackStore.h"
#include "server/GroupCommit.h"

namespace halvo_server {
namespace {

constexpr const char* kSchema =
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=NORMAL;"
    "CREATE TABLE IF NOT EXISTS feedback ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT, action TEXT NOT NULL, product TEXT NOT NULL,"
    " version TEXT NOT NULL, platform TEXT NOT NULL, model TEXT NOT NULL, lang TEXT NOT NULL,"
    " timestamp INTEGER NOT NULL, content TEXT NOT NULL, client_address TEXT NOT NULL,"
    " received_at TEXT NOT NULL);"
    // The key of every stored request while it may still be replayed; timestamp first, so
    // that dropping old keys reads a range.
    "CREATE TABLE IF NOT EXISTS seen_requests (timestamp INTEGER NOT NULL,"
    " check_value TEXT NOT NULL, PRIMARY KEY (timestamp, check_value)) WITHOUT ROWID;";

constexpr const char* kInsertKey =
    "INSERT INTO seen_requests (timestamp, check_value) VALUES (?1, ?2) ON CONFLICT DO NOTHING";

constexpr const char* kForgetKeys = "DELETE FROM seen_requests WHERE timestamp < ?1";

constexpr const char* kInsert =
    "INSERT INTO feedback (action, product, version, platform, model, lang, timestamp, content,"
    " client_address, received_at) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)";

// list() reads these columns by position, 0 to 10.
constexpr const char* kSelect =
    "SELECT id, action, product, version, platform, model, lang, timestamp, content,"
    " client_address, received_at FROM feedback ORDER BY id";

// SQLite's pointer holds only until the next step, so the text is copied. A null pointer becomes
// an empty string, and asking for the length after the text gives the size of its UTF-8 form.
std::string columnText(sqlite3_stmt* s, int i) {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
    return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(s, i))) : "";
}

// Copies the write-ahead log into the database on its own connection and thread, a few
// times a second: the copy waits for the disk (fsync), and a commit that had to run it itself
// would keep every request of its batch waiting.
class Checkpointer {
public:
    explicit Checkpointer(const std::string& path) {
        if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            sqlite3_close(db_);
            db_ = nullptr;
            return;
        }
        thread_ = std::thread([this] { run(); });
    }
    ~Checkpointer() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable())
            thread_.join();
        sqlite3_close(db_);
    }
    bool running() const { return db_ != nullptr; }

private:
    void run() {
        std::unique_lock lock(mutex_);
        while (!wake_.wait_for(lock, std::chrono::milliseconds(200), [&] { return stopping_; })) {
            lock.unlock();
            sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            lock.lock();
        }
    }

    sqlite3* db_ = nullptr;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread thread_;
};

// One connection, statements prepared once; one transaction at a time, which is what SQLite
// allows a single writer anyway, each carrying every record queued meanwhile.
class SqliteStore : public FeedbackStore {
public:
    SqliteStore(const std::string& path, int keepKeysSeconds) : expiry_(keepKeysSeconds) {
        if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                            nullptr) != SQLITE_OK) {
            std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
            sqlite3_close(db_);
            throw StoreError("cannot open " + path + ": " + why);
        }
        sqlite3_busy_timeout(db_, 5000);
        check(sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr), "create the table");
        check(sqlite3_prepare_v2(db_, kInsert, -1, &insert_, nullptr), "prepare");
        check(sqlite3_prepare_v2(db_, kSelect, -1, &select_, nullptr), "prepare");
        check(sqlite3_prepare_v2(db_, kInsertKey, -1, &insertKey_, nullptr), "prepare");
        check(sqlite3_prepare_v2(db_, kForgetKeys, -1, &forgetKeys_, nullptr), "prepare");
        checkpointer_ = std::make_unique<Checkpointer>(path);
        // The writer copies the log itself only when the checkpointer falls far behind.
        if (checkpointer_->running())
            sqlite3_wal_autocheckpoint(db_, 50000);
    }
    ~SqliteStore() override {
        checkpointer_.reset();
        sqlite3_finalize(insert_);
        sqlite3_finalize(insertKey_);
        sqlite3_finalize(forgetKeys_);
        sqlite3_finalize(select_);
        sqlite3_close(db_);
    }

    AddResult add(const FeedbackRecord& r) override { return commits_.add(r); }

    std::vector<FeedbackRecord> list() override {
        std::lock_guard lock(mutex_);
        std::vector<FeedbackRecord> out;
        sqlite3_reset(select_);
        int rc;
        // Leaves the loop with SQLITE_DONE after the last row or with an error code, in which case
        // the rows read so far are dropped and check throws.
        while ((rc = sqlite3_step(select_)) == SQLITE_ROW) {
            FeedbackRecord r;
            r.id = sqlite3_column_int64(select_, 0);
            r.action = columnText(select_, 1);
            r.product = columnText(select_, 2);
            r.version = columnText(select_, 3);
            r.platform = columnText(select_, 4);
            r.model = columnText(select_, 5);
            r.lang = columnText(select_, 6);
            r.timestamp = sqlite3_column_int64(select_, 7);
            r.content = columnText(select_, 8);
            r.clientAddress = columnText(select_, 9);
            r.receivedAt = columnText(select_, 10);
            out.push_back(std::move(r));
        }
        sqlite3_reset(select_);
        if (rc != SQLITE_DONE)
            check(rc, "list feedback");
        return out;
    }

private:
    // Every record of `batch` in one transaction.
    void write(std::vector<GroupCommit::Entry*>& batch) {
        std::lock_guard lock(mutex_);
        if (auto before = expiry_.due(unixNow())) {
            sqlite3_bind_int64(forgetKeys_, 1, *before);
            run(forgetKeys_, "forget old request keys");
        }
        check(sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), "begin");
        try {
            for (GroupCommit::Entry* e : batch)
                e->result = addInTransaction(*e->record);
            check(sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr), "commit");
        } catch (...) {
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

    AddResult addInTransaction(const FeedbackRecord& r) {
        sqlite3_bind_int64(insertKey_, 1, r.timestamp);
        bindText(insertKey_, 2, r.checkValue);
        run(insertKey_, "keep the request key");
        if (sqlite3_changes(db_) == 0)
            return AddResult::SeenBefore;
        const std::string* texts[] = {&r.action,   &r.product, &r.version,
                                      &r.platform, &r.model,   &r.lang};
        int i = 1;
        for (const std::string* t : texts)
            bindText(insert_, i++, *t);
        sqlite3_bind_int64(insert_, i++, r.timestamp);
        bindText(insert_, i++, r.content);
        bindText(insert_, i++, r.clientAddress);
        bindText(insert_, i++, r.receivedAt);
        run(insert_, "store feedback");
        return AddResult::Stored;
    }
    void run(sqlite3_stmt* statement, const char* what) {
        int rc = sqlite3_step(statement);
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        if (rc != SQLITE_DONE)
            check(rc, what);
    }
    static void bindText(sqlite3_stmt* statement, int index, const std::string& text) {
        sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT);
    }
    void check(int rc, const char* what) {
        if (rc != SQLITE_OK)
            throw StoreError(std::string("SQLite cannot ") + what + ": " + sqlite3_errmsg(db_));
    }

    std::mutex mutex_;  // the connection and its statements
    sqlite3* db_ = nullptr;
    sqlite3_stmt* insert_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* insertKey_ = nullptr;
    sqlite3_stmt* forgetKeys_ = nullptr;
    KeyExpiry expiry_;
    GroupCommit commits_{1, [this](auto& batch) { write(batch); }};
    std::unique_ptr<Checkpointer> checkpointer_;
};

}  // namespace

std::unique_ptr<FeedbackStore> openSqliteStore(const std::string& path, int keepKeysSeconds) {
    return std::make_unique<SqliteStore>(path, keepKeysSeconds);
}

}  // namespace halvo_server
