/*
 * Owns one prepared statement through its cycle: bind values, step through rows, read columns,
 * then reset for another round. Failed binds and steps are thrown through the database that
 * prepared it, so that database must outlive the statement and stay at the same address.
 */
#include "engine/platform/SqliteStatement.h"

#include <sqlite3.h>

#include "engine/platform/SqliteDatabase.h"

namespace engine {

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(stmt_);
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : db_(other.db_), stmt_(other.stmt_) {
    // Leaves the source with null, which sqlite3_finalize ignores, so the statement is finalized
    // once.
    other.stmt_ = nullptr;
}

void SqliteStatement::check(int code, const char* what) {
    if (code != SQLITE_OK)
        db_->fail(what, code);
}

SqliteStatement& SqliteStatement::bind(int index, std::int64_t value) {
    check(sqlite3_bind_int64(stmt_, index, value), "bind");
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, double value) {
    check(sqlite3_bind_double(stmt_, index, value), "bind");
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, std::string_view text) {
    // The explicit size means the view needs no terminating zero.
    check(
        sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8),
        "bind");
    return *this;
}

SqliteStatement& SqliteStatement::bindBlob(int index, const std::vector<std::uint8_t>& bytes) {
    // A null pointer would bind NULL rather than an empty blob.
    static const std::uint8_t kNothing = 0;
    const void* data = bytes.empty() ? &kNothing : bytes.data();
    check(sqlite3_bind_blob64(stmt_, index, data, bytes.size(), SQLITE_TRANSIENT), "bind");
    return *this;
}

bool SqliteStatement::step() {
    int code = sqlite3_step(stmt_);
    if (code == SQLITE_ROW)
        return true;
    if (code == SQLITE_DONE)
        return false;
    db_->fail("step", code);
}

void SqliteStatement::run() {
    // Rows the statement does return are discarded.
    while (step()) {
    }
}

void SqliteStatement::reset() {
    // The result is not checked because sqlite3_reset repeats the error of the last step, which
    // step() has already thrown. Bindings survive a reset, so they are cleared separately; a
    // parameter not bound again is then NULL.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

std::int64_t SqliteStatement::columnInt(int column) const {
    return sqlite3_column_int64(stmt_, column);
}

double SqliteStatement::columnDouble(int column) const {
    return sqlite3_column_double(stmt_, column);
}

std::string SqliteStatement::columnText(int column) const {
    const unsigned char* text = sqlite3_column_text(stmt_, column);
    // Asked after the text call, which may convert the value: an integer 42 becomes "42", size 2.
    // The copy is needed because the pointer dies with the next step.
    int size = sqlite3_column_bytes(stmt_, column);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size))
                : std::string();
}

std::vector<std::uint8_t> SqliteStatement::columnBlob(int column) const {
    const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(stmt_, column));
    int size = sqlite3_column_bytes(stmt_, column);
    // SQLite gives a null pointer for a zero-length blob too, so NULL and empty read alike.
    return data ? std::vector<std::uint8_t>(data, data + size) : std::vector<std::uint8_t>();
}

}  // namespace engine
