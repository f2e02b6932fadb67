#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

struct sqlite3;

namespace engine {

class SqliteStatement;

/// A failed SQLite call: what() carries SQLite's message, corrupt() says whether the file is
/// damaged or not a database at all.
class SqliteError : public std::runtime_error {
public:
    SqliteError(const std::string& message, int code);
    /// SQLite's primary result code.
    int code() const { return code_; }
    /// True for a damaged file or one that is not a database.
    bool corrupt() const;

private:
    int code_;
};

/// One open SQLite database file. Statements are prepared with placeholders and bound
/// values, never with values pasted into the text. Main thread only.
class SqliteDatabase {
public:
    /// Opens (creating if needed) the database at `file` in write-ahead-log mode, with foreign
    /// keys on and a short wait when another process holds the lock. Throws SqliteError, also
    /// for a file that is not a database.
    explicit SqliteDatabase(const std::filesystem::path& file);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    /// Runs `sql`, which takes no parameters (schema, pragmas, transaction control). Throws
    /// SqliteError.
    void exec(const char* sql);
    /// Prepares one statement. Throws SqliteError.
    SqliteStatement prepare(const char* sql);

    /// Runs `body` inside an immediate transaction: committed when it returns, rolled back
    /// when it throws (the exception goes on).
    /// Inside a transaction already open, `body` simply joins it.
    template <typename Body>
    void transaction(Body&& body) {
        if (inTransaction()) {
            body();
            return;
        }
        exec("BEGIN IMMEDIATE");
        try {
            body();
        } catch (...) {
            rollbackQuietly();
            throw;
        }
        exec("COMMIT");
    }

    /// Whether a transaction is open.
    bool inTransaction() const;

    /// The raw handle, for SqliteStatement.
    sqlite3* handle() const { return db_; }

    /// Throws the SqliteError for `code` with the database's message, prefixed by `what`.
    [[noreturn]] void fail(const char* what, int code) const;

private:
    void rollbackQuietly();

    sqlite3* db_ = nullptr;
};

}  // namespace engine
