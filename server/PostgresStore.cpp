#include <libpq-fe.h>

#include <condition_variable>
#include <mutex>
#include <vector>

#include "server/FeedbackStore.h"
#include "server/GroupCommit.h"

namespace halvo_server {
namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS feedback ("
    " id BIGSERIAL PRIMARY KEY, action TEXT NOT NULL, product TEXT NOT NULL,"
    " version TEXT NOT NULL, platform TEXT NOT NULL, model TEXT NOT NULL, lang TEXT NOT NULL,"
    " timestamp BIGINT NOT NULL, content TEXT NOT NULL, client_address TEXT NOT NULL,"
    " received_at TEXT NOT NULL);"
    // The key of every stored request while it may still be replayed.
    "CREATE TABLE IF NOT EXISTS seen_requests (timestamp BIGINT NOT NULL,"
    " check_value TEXT NOT NULL, PRIMARY KEY (timestamp, check_value))";

// One statement: the record goes in only with its new key. A second process inserting the
// same key at once waits for the first's transaction and then inserts nothing.
constexpr const char* kInsert =
    "WITH fresh AS (INSERT INTO seen_requests (timestamp, check_value)"
    " VALUES ($7::bigint, $11) ON CONFLICT DO NOTHING RETURNING 1)"
    " INSERT INTO feedback (action, product, version, platform, model, lang, timestamp, content,"
    " client_address, received_at)"
    " SELECT $1, $2, $3, $4, $5, $6, $7::bigint, $8, $9, $10 FROM fresh";

constexpr const char* kForgetKeys = "DELETE FROM seen_requests WHERE timestamp < $1::bigint";

// The column order fixes the indexes that list() reads, 0 for the id up to 10 for received_at.
constexpr const char* kSelect =
    "SELECT id, action, product, version, platform, model, lang, timestamp, content,"
    " client_address, received_at FROM feedback ORDER BY id";

// Owns one libpq result. Copying is off because two owners would clear it twice; a null result is
// fine, as PQclear ignores it and PQresultStatus reports it as a fatal error.
struct Result {
    PGresult* r;
    explicit Result(PGresult* p) : r(p) {}
    ~Result() { PQclear(r); }
    Result(const Result&) = delete;
    Result& operator=(const Result&) = delete;
};

PGconn* connect(const std::string& conninfo) {
    PGconn* conn = PQconnectdb(conninfo.c_str());
    // libpq hands back a connection object even when connecting fails, and it must still be
    // finished. The message belongs to that object, so it is copied first.
    if (PQstatus(conn) != CONNECTION_OK) {
        std::string why = PQerrorMessage(conn);
        PQfinish(conn);
        throw StoreError("cannot connect to PostgreSQL: " + why);
    }
    PQsetClientEncoding(conn, "UTF8");
    return conn;
}

// Up to `max` connections, opened when needed and kept; a worker that finds none free waits.
class ConnectionPool {
public:
    ConnectionPool(std::string conninfo, std::size_t max)
        : conninfo_(std::move(conninfo)), max_(max) {
        idle_.push_back(connect(conninfo_));
        open_ = 1;
    }
    // Closes the idle connections, so the leases must have ended by now; each also keeps a
    // reference to this pool.
    ~ConnectionPool() {
        for (PGconn* c : idle_)
            PQfinish(c);
    }

    // A connection for one statement; it goes back to the pool when the lease ends.
    class Lease {
    public:
        Lease(ConnectionPool& pool, PGconn* conn) : pool_(pool), conn_(conn) {}
        ~Lease() { pool_.release(conn_); }
        // A copy would release the same connection twice. acquire() can still return a Lease,
        // since C++17 builds it directly in the caller's variable.
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        PGconn* get() const { return conn_; }

    private:
        ConnectionPool& pool_;
        PGconn* conn_;
    };

    Lease acquire() {
        std::unique_lock lock(mutex_);
        // Waits without a time limit. With a maximum of 8, a ninth caller sleeps here until one of
        // the eight leases ends or an attempt to connect fails.
        freed_.wait(lock, [&] { return !idle_.empty() || open_ < max_; });
        if (!idle_.empty()) {
            PGconn* c = idle_.back();
            idle_.pop_back();
            return Lease(*this, c);
        }
        // The slot is counted before the lock is let go, so threads connecting at the same time
        // cannot pass the maximum together. Connecting can be slow, and without the unlock it
        // would block those returning or taking idle connections.
        ++open_;
        lock.unlock();
        try {
            return Lease(*this, connect(conninfo_));
        } catch (...) {
            // Gives the slot back and wakes a waiter, which may then try to connect itself.
            // Without this each failure would shrink the pool for good, until callers waited
            // forever.
            std::lock_guard again(mutex_);
            --open_;
            freed_.notify_one();
            throw;
        }
    }

private:
    void release(PGconn* c) {
        std::lock_guard lock(mutex_);
        idle_.push_back(c);
        // One returned connection can serve one waiter, so waking one is enough.
        freed_.notify_one();
    }

    std::string conninfo_;
    std::size_t max_;
    // Connections that are idle, lent out or still being opened.
    std::size_t open_ = 0;
    std::mutex mutex_;
    std::condition_variable freed_;
    std::vector<PGconn*> idle_;
};

// The process keeps nothing but its connections; processes share the data.
class PostgresStore : public FeedbackStore {
public:
    PostgresStore(const std::string& conninfo, int keepKeysSeconds)
        : pool_(conninfo, kConnections), expiry_(keepKeysSeconds) {
        auto lease = pool_.acquire();
        createTable(lease.get());
    }

    AddResult add(const FeedbackRecord& r) override { return commits_.add(r); }

    std::vector<FeedbackRecord> list() override {
        auto lease = pool_.acquire();
        Result res(exec(lease.get(), kSelect, 0, nullptr));
        if (PQresultStatus(res.r) != PGRES_TUPLES_OK)
            throw StoreError(std::string("PostgreSQL cannot list feedback: ") +
                             PQresultErrorMessage(res.r));
        std::vector<FeedbackRecord> out;
        for (int row = 0; row < PQntuples(res.r); ++row) {
            // Copies the value, because libpq's buffer goes away with the result.
            auto text = [&](int col) {
                return std::string(PQgetvalue(res.r, row, col),
                                   static_cast<std::size_t>(PQgetlength(res.r, row, col)));
            };
            FeedbackRecord r;
            r.id = std::stoll(text(0));
            r.action = text(1);
            r.product = text(2);
            r.version = text(3);
            r.platform = text(4);
            r.model = text(5);
            r.lang = text(6);
            r.timestamp = std::stoll(text(7));
            r.content = text(8);
            r.clientAddress = text(9);
            r.receivedAt = text(10);
            out.push_back(std::move(r));
        }
        return out;
    }

private:
    // Below the default of 16 worker threads: at most eight statements run at once in a process,
    // and further workers wait for a lease.
    static constexpr std::size_t kConnections = 8;

    // Reconnects first when the connection is already known to be broken. A break during a
    // statement still fails that statement, and the next one on the connection triggers the reset.
    // If the reset fails too, the callers' status checks throw StoreError. The final 0 asks for
    // results as text.
    static PGresult* exec(PGconn* conn, const char* sql, int count, const char* const* values) {
        if (PQstatus(conn) != CONNECTION_OK)
            PQreset(conn);
        return PQexecParams(conn, sql, count, nullptr, values, nullptr, nullptr, 0);
    }

    // Every record of `batch` in one transaction on one connection, sent as one pipeline:
    // one round trip and one wait for the disk for all of them.
    void write(std::vector<GroupCommit::Entry*>& batch) {
        auto lease = pool_.acquire();
        PGconn* conn = lease.get();
        if (PQstatus(conn) != CONNECTION_OK)
            PQreset(conn);
        if (auto before = expiry_.due(unixNow()))
            forgetKeys(conn, *before);
        if (PQenterPipelineMode(conn) != 1)
            throw StoreError(std::string("PostgreSQL cannot pipeline: ") + PQerrorMessage(conn));
        bool sent = PQsendQueryParams(conn, "BEGIN", 0, nullptr, nullptr, nullptr, nullptr, 0);
        for (GroupCommit::Entry* e : batch)
            sent = sent && sendInsert(conn, *e->record);
        sent = sent && PQsendQueryParams(conn, "COMMIT", 0, nullptr, nullptr, nullptr, nullptr, 0);
        sent = sent && PQpipelineSync(conn);
        std::string failure = sent ? readPipeline(conn, batch) : PQerrorMessage(conn);
        if (PQexitPipelineMode(conn) != 1)
            PQreset(conn);  // results left unread: start the connection afresh
        if (!failure.empty()) {
            // A failed statement leaves the transaction open and aborted.
            Result ignored(PQexec(conn, "ROLLBACK"));
            throw StoreError("PostgreSQL cannot store feedback: " + failure);
        }
    }

    static bool sendInsert(PGconn* conn, const FeedbackRecord& r) {
        std::string ts = std::to_string(r.timestamp);
        const char* values[] = {r.action.c_str(),     r.product.c_str(),   r.version.c_str(),
                                r.platform.c_str(),   r.model.c_str(),     r.lang.c_str(),
                                ts.c_str(),           r.content.c_str(),   r.clientAddress.c_str(),
                                r.receivedAt.c_str(), r.checkValue.c_str()};
        return PQsendQueryParams(conn, kInsert, 11, nullptr, values, nullptr, nullptr, 0) == 1;
    }

    // The results of BEGIN, the inserts, COMMIT and the sync point, in order; the first
    // error, or empty when all went in.
    static std::string readPipeline(PGconn* conn, std::vector<GroupCommit::Entry*>& batch) {
        std::string failure;
        for (std::size_t i = 0; i < batch.size() + 2; ++i) {
            bool first = true;
            while (PGresult* r = PQgetResult(conn)) {
                Result res(r);
                ExecStatusType status = PQresultStatus(r);
                if (first && failure.empty() && status != PGRES_COMMAND_OK)
                    failure = status == PGRES_PIPELINE_ABORTED ? "pipeline aborted"
                                                               : PQresultErrorMessage(r);
                if (first && i >= 1 && i <= batch.size() && status == PGRES_COMMAND_OK)
                    batch[i - 1]->result = std::string(PQcmdTuples(r)) == "1"
                                               ? AddResult::Stored
                                               : AddResult::SeenBefore;
                first = false;
            }
        }
        Result sync(PQgetResult(conn));
        if (PQresultStatus(sync.r) != PGRES_PIPELINE_SYNC && failure.empty())
            failure = "the pipeline lost its sync point";
        return failure;
    }

    static void forgetKeys(PGconn* conn, std::int64_t before) {
        std::string text = std::to_string(before);
        const char* values[] = {text.c_str()};
        Result res(exec(conn, kForgetKeys, 1, values));
        if (PQresultStatus(res.r) != PGRES_COMMAND_OK)
            throw StoreError(std::string("PostgreSQL cannot forget old request keys: ") +
                             PQresultErrorMessage(res.r));
    }

    // Processes starting together may race on creating the table; the loser's error is
    // harmless once the table is there.
    static void createTable(PGconn* conn) {
        // Tries up to three times without a pause; the third failure, attempt 2, throws.
        for (int attempt = 0; attempt < 3; ++attempt) {
            Result res(PQexec(conn, kSchema));
            if (PQresultStatus(res.r) == PGRES_COMMAND_OK)
                return;
            if (attempt == 2)
                throw StoreError(std::string("PostgreSQL cannot create the table: ") +
                                 PQresultErrorMessage(res.r));
        }
    }

    ConnectionPool pool_;
    KeyExpiry expiry_;
    GroupCommit commits_{kConnections, [this](auto& batch) { write(batch); }};
};

}  // namespace

std::unique_ptr<FeedbackStore> openPostgresStore(const std::string& conninfo, int keepKeysSeconds) {
    return std::make_unique<PostgresStore>(conninfo, keepKeysSeconds);
}

}  // namespace halvo_server
