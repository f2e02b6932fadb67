#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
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
    std::string checkValue;  ///< "ck": with the timestamp, the key that refuses a replay
};

/// What add() did with a record.
enum class AddResult {
    Stored,      ///< stored, its key kept
    SeenBefore,  ///< a record with the same check value and timestamp came before: not stored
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
    /// Stores one record (its id is ignored) unless a record with the same check value and
    /// timestamp was stored before, in this process or another sharing the store: the key and
    /// the record go in together or not at all. Throws StoreError.
    virtual AddResult add(const FeedbackRecord& record) = 0;
    /// Every stored record, oldest first. Throws StoreError.
    virtual std::vector<FeedbackRecord> list() = 0;

    /// Opens (creating the table when needed) the store named by `spec`: a PostgreSQL URL
    /// ("postgresql://...", "postgres://...") or libpq conninfo ("host=... dbname=..."), and
    /// otherwise the path of an SQLite file. Keys of requests are kept while their timestamp
    /// is at most `keepKeysSeconds` old: an older one is refused for its age anyway. Throws
    /// StoreError.
    static std::unique_ptr<FeedbackStore> open(const std::string& spec, int keepKeysSeconds);
};

std::unique_ptr<FeedbackStore> openSqliteStore(const std::string& path, int keepKeysSeconds);
std::unique_ptr<FeedbackStore> openPostgresStore(const std::string& conninfo, int keepKeysSeconds);

/// Decides when a store drops the keys that no request can replay any more: at most every
/// few seconds, keys whose timestamp lies more than the window (and a minute for clocks of
/// processes on other machines) in the past. Safe from any thread.
class KeyExpiry {
public:
    explicit KeyExpiry(int keepKeysSeconds) : keep_(keepKeysSeconds) {}
    /// The timestamp below which keys go when it is time to prune at `now`; nullopt otherwise.
    std::optional<std::int64_t> due(std::int64_t now);

private:
    std::int64_t keep_;
    std::atomic<std::int64_t> last_{0};
};

/// Seconds since 1970 UTC by the server's clock.
std::int64_t unixNow();

}  // namespace halvo_server
