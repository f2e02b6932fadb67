#include <libpq-fe.h>

#include <mutex>

#include "server/FeedbackStore.h"

namespace halvo_server {
namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS feedback ("
    " id BIGSERIAL PRIMARY KEY, action TEXT NOT NULL, product TEXT NOT NULL,"
    " version TEXT NOT NULL, platform TEXT NOT NULL, model TEXT NOT NULL, lang TEXT NOT NULL,"
    " timestamp BIGINT NOT NULL, content TEXT NOT NULL, client_address TEXT NOT NULL,"
    " received_at TEXT NOT NULL)";

constexpr const char* kInsert =
    "INSERT INTO feedback (action, product, version, platform, model, lang, timestamp, content,"
    " client_address, received_at) VALUES ($1, $2, $3, $4, $5, $6, $7::bigint, $8, $9, $10)";

constexpr const char* kSelect =
    "SELECT id, action, product, version, platform, model, lang, timestamp, content,"
    " client_address, received_at FROM feedback ORDER BY id";

struct Result {
    PGresult* r;
    explicit Result(PGresult* p) : r(p) {}
    ~Result() { PQclear(r); }
    Result(const Result&) = delete;
    Result& operator=(const Result&) = delete;
};

// One connection per process, reset when the server dropped it; processes share the data.
class PostgresStore : public FeedbackStore {
public:
    explicit PostgresStore(const std::string& conninfo) : conn_(PQconnectdb(conninfo.c_str())) {
        if (PQstatus(conn_) != CONNECTION_OK) {
            std::string why = PQerrorMessage(conn_);
            PQfinish(conn_);
            throw StoreError("cannot connect to PostgreSQL: " + why);
        }
        PQsetClientEncoding(conn_, "UTF8");
        createTable();
    }
    ~PostgresStore() override { PQfinish(conn_); }

    void add(const FeedbackRecord& r) override {
        std::lock_guard lock(mutex_);
        std::string ts = std::to_string(r.timestamp);
        const char* values[] = {r.action.c_str(),    r.product.c_str(), r.version.c_str(),
                                r.platform.c_str(),  r.model.c_str(),   r.lang.c_str(),
                                ts.c_str(),          r.content.c_str(), r.clientAddress.c_str(),
                                r.receivedAt.c_str()};
        Result res(exec(kInsert, 10, values));
        if (PQresultStatus(res.r) != PGRES_COMMAND_OK)
            throw StoreError(std::string("PostgreSQL cannot store feedback: ") +
                             PQresultErrorMessage(res.r));
    }

    std::vector<FeedbackRecord> list() override {
        std::lock_guard lock(mutex_);
        Result res(exec(kSelect, 0, nullptr));
        if (PQresultStatus(res.r) != PGRES_TUPLES_OK)
            throw StoreError(std::string("PostgreSQL cannot list feedback: ") +
                             PQresultErrorMessage(res.r));
        std::vector<FeedbackRecord> out;
        for (int row = 0; row < PQntuples(res.r); ++row) {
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
    PGresult* exec(const char* sql, int count, const char* const* values) {
        if (PQstatus(conn_) != CONNECTION_OK)
            PQreset(conn_);
        return PQexecParams(conn_, sql, count, nullptr, values, nullptr, nullptr, 0);
    }

    // Processes starting together may race on creating the table; the loser's error is
    // harmless once the table is there.
    void createTable() {
        for (int attempt = 0; attempt < 3; ++attempt) {
            Result res(PQexec(conn_, kSchema));
            if (PQresultStatus(res.r) == PGRES_COMMAND_OK)
                return;
            if (attempt == 2)
                throw StoreError(std::string("PostgreSQL cannot create the table: ") +
                                 PQresultErrorMessage(res.r));
        }
    }

    std::mutex mutex_;
    PGconn* conn_;
};

}  // namespace

std::unique_ptr<FeedbackStore> openPostgresStore(const std::string& conninfo) {
    return std::make_unique<PostgresStore>(conninfo);
}

}  // namespace halvo_server
