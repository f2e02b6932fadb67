/*
 * Wraps one SQLite connection and turns failed calls into SqliteError. The constructor either
 * finishes with a configured connection or closes it and throws. Later failures go through fail(),
 * which reads the message from the connection, while the transaction template relies on
 * inTransaction() and rollbackQuietly().
 */
#include "engine/platform/SqliteDatabase.h"

#include <sqlite3.h>

#include "engine/platform/SqliteStatement.h"

namespace engine {

SqliteError::SqliteError(const std::string& message, int code)
    : std::runtime_error(message), code_(code) {}

bool SqliteError::corrupt() const {
    return code_ == SQLITE_CORRUPT || code_ == SQLITE_NOTADB;
}

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file) {
    int code =
        sqlite3_open_v2(file.c_str(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (code != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails; it holds the message, so the
        // text is copied before the close.
        std::string message = "cannot open " + file.string() + ": " +
                              (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code));
        sqlite3_close(db_);
        db_ = nullptr;
        throw SqliteError(message, code);
    }
    sqlite3_extended_result_codes(db_, 0);
    sqlite3_busy_timeout(db_, 2000);
    try {
        // The first statement that reads the file is where a damaged file shows.
        exec("PRAGMA journal_mode=WAL");
        exec("PRAGMA foreign_keys=ON");
    } catch (...) {
        // The destructor does not run for an object whose constructor throws.
        sqlite3_close(db_);
        db_ = nullptr;
        throw;
    }
}

SqliteDatabase::~SqliteDatabase() {
    // Statements prepared here must be destroyed first: sqlite3_close refuses while one is
    // unfinalized.
    sqlite3_close(db_);
}

void SqliteDatabase::exec(const char* sql) {
    int code = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK)
        fail(sql, code);
}

SqliteStatement SqliteDatabase::prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr);
    if (code != SQLITE_OK) {
        sqlite3_finalize(statement);
        fail("prepare", code);
    }
    return SqliteStatement(*this, statement);
}

void SqliteDatabase::fail(const char* what, int code) const {
    // The low byte is the primary code, which corrupt() compares: 266 (a read error) becomes 10,
    // SQLITE_IOERR.
    throw SqliteError(std::string(what) + ": " + sqlite3_errmsg(db_), code & 0xff);
}

bool SqliteDatabase::inTransaction() const {
    return sqlite3_get_autocommit(db_) == 0;
}

void SqliteDatabase::rollbackQuietly() {
    // The result is ignored because SQLite may already have rolled back by itself, and the caller
    // is about to rethrow the original exception.
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace engine
