#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3_stmt;

namespace engine {

class SqliteDatabase;

/// One prepared statement. Parameters are numbered from 1, columns from 0. Moving only.
class SqliteStatement {
public:
    /// Takes ownership of `statement`, prepared on `db` (see SqliteDatabase::prepare).
    SqliteStatement(SqliteDatabase& db, sqlite3_stmt* statement) : db_(&db), stmt_(statement) {}
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&&) = delete;
    SqliteStatement(const SqliteStatement&) = delete;

    /// Binds a value to parameter `index`; returns the statement for chaining.
    SqliteStatement& bind(int index, std::int64_t value);
    SqliteStatement& bind(int index, int value) { return bind(index, std::int64_t{value}); }
    /// Binds a floating-point value.
    SqliteStatement& bind(int index, double value);
    /// Binds UTF-8 text (copied).
    SqliteStatement& bind(int index, std::string_view text);
    /// Binds bytes (copied); no bytes bind an empty blob, not NULL.
    SqliteStatement& bindBlob(int index, const std::vector<std::uint8_t>& bytes);

    /// Steps once: true when a row is ready, false when the statement is done. Throws
    /// SqliteError.
    bool step();
    /// Steps to the end, for statements that return no rows.
    void run();
    /// Makes the statement ready to run again with new values.
    void reset();

    /// The values of the current row's column `column` (NULL reads as 0 or empty).
    std::int64_t columnInt(int column) const;
    double columnDouble(int column) const;
    std::string columnText(int column) const;
    std::vector<std::uint8_t> columnBlob(int column) const;

private:
    void check(int code, const char* what);

    SqliteDatabase* db_;
    sqlite3_stmt* stmt_;
};

}  // namespace engine
