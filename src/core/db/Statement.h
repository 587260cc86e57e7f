#pragma once

#include "core/db/Value.h"

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3_stmt;

namespace core::db {

// A prepared statement. Values reach SQL only through bind(): indices start at 1.
class Statement
{
public:
    Statement(sqlite3_stmt *stmt, std::string sqlForErrors);
    Statement(Statement &&other) noexcept;
    Statement &operator=(Statement &&other) noexcept;
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;
    ~Statement();

    Statement &bind(int index, const Value &value);
    Statement &bind(int index, std::string_view text);
    Statement &bind(int index, std::int64_t number);
    Statement &bindNull(int index);

    // Advances to the next row; false when the statement is done.
    bool step();
    void reset(); // also clears the bindings

    int columnCount() const;
    bool isNull(int column) const;
    std::string columnText(int column) const; // empty for null
    std::int64_t columnInt(int column) const;
    Value columnValue(int column) const;

private:
    sqlite3_stmt *m_stmt = nullptr;
    std::string m_sql;
};

} // namespace core::db
