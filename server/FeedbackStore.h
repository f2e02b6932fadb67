#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace halvo_server {

/// One stored feedback request, as it came (text fields are the client's UTF-8).
struct FeedbackRecord {
    std::int64_t id = 0;  ///< given by the store
    std::string action;
    std::string product;
    std::string version;
    std::string platform;
    std::string model;
    std::string lang;
    std::int64_t timestamp = 0;  ///< the client's, seconds since 1970 UTC
    std::string content;
    std::string clientAddress;
    std::string receivedAt;  ///< the server's clock, ISO 8601 UTC
};

/// Raised when the store cannot be opened or cannot do its work.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Where feedback goes. Every call may come from any of the server's worker threads. The
/// process keeps nothing itself, so several processes may share one store (PostgreSQL).
/// Every statement is parameterised: what a client sends never becomes SQL.
class FeedbackStore {
public:
    virtual ~FeedbackStore() = default;
    /// Stores one record (its id is ignored). Throws StoreError.
    virtual void add(const FeedbackRecord& record) = 0;
    /// Every stored record, oldest first. Throws StoreError.
    virtual std::vector<FeedbackRecord> list() = 0;

    /// Opens (creating the table when needed) the store named by `spec`: a PostgreSQL URL
    /// ("postgresql://...", "postgres://...") or libpq conninfo ("host=... dbname=..."), and
    /// otherwise the path of an SQLite file. Throws StoreError.
    static std::unique_ptr<FeedbackStore> open(const std::string& spec);
};

std::unique_ptr<FeedbackStore> openSqliteStore(const std::string& path);
std::unique_ptr<FeedbackStore> openPostgresStore(const std::string& conninfo);

}  // namespace halvo_server
