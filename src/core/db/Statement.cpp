#include "core/db/Statement.h"

#include "core/db/DbError.h"

#include <sqlite3.h>

#include <utility>

namespace core::db {

namespace {

std::string errorText(sqlite3_stmt *stmt, const std::string &sql)
{
    sqlite3 *handle = sqlite3_db_handle(stmt);
    const char *file = sqlite3_db_filename(handle, "main");
    return std::string(file && *file ? file : "(database)") + ": " + sqlite3_errmsg(handle) + " [" +
           sql + "]";
}

[[noreturn]] void fail(sqlite3_stmt *stmt, const std::string &sql, int code)
{
    throw DbError(errorText(stmt, sql), code);
}

} // namespace

Statement::Statement(sqlite3_stmt *stmt, std::string sqlForErrors)
    : m_stmt(stmt), m_sql(std::move(sqlForErrors))
{
}

Statement::Statement(Statement &&other) noexcept
    : m_stmt(std::exchange(other.m_stmt, nullptr)), m_sql(std::move(other.m_sql))
{
}

Statement &Statement::operator=(Statement &&other) noexcept
{
    if (this != &other) {
        sqlite3_finalize(m_stmt);
        m_stmt = std::exchange(other.m_stmt, nullptr);
        m_sql = std::move(other.m_sql);
    }
    return *this;
}

Statement::~Statement()
{
    sqlite3_finalize(m_stmt);
}

Statement &Statement::bind(int index, const Value &value)
{
    if (const auto *i = std::get_if<std::int64_t>(&value))
        return bind(index, *i);
    if (const auto *d = std::get_if<double>(&value)) {
        if (const int rc = sqlite3_bind_double(m_stmt, index, *d); rc != SQLITE_OK)
            fail(m_stmt, m_sql, rc);
        return *this;
    }
    if (const auto *s = std::get_if<std::string>(&value))
        return bind(index, std::string_view{*s});
    return bindNull(index);
}

Statement &Statement::bind(int index, std::string_view text)
{
    // SQLITE_TRANSIENT: the caller's buffer may go away before step().
    const int rc =
        sqlite3_bind_text64(m_stmt, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    if (rc != SQLITE_OK)
        fail(m_stmt, m_sql, rc);
    return *this;
}

Statement &Statement::bind(int index, std::int64_t number)
{
    if (const int rc = sqlite3_bind_int64(m_stmt, index, number); rc != SQLITE_OK)
        fail(m_stmt, m_sql, rc);
    return *this;
}

Statement &Statement::bindNull(int index)
{
    if (const int rc = sqlite3_bind_null(m_stmt, index); rc != SQLITE_OK)
        fail(m_stmt, m_sql, rc);
    return *this;
}

bool Statement::step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    std::string message = errorText(m_stmt, m_sql);
    // Reset so that the statement can run again after the caller handles the error.
    sqlite3_reset(m_stmt);
    throw DbError(message, rc);
}

void Statement::reset()
{
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

int Statement::columnCount() const
{
    return sqlite3_column_count(m_stmt);
}

bool Statement::isNull(int column) const
{
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

std::string Statement::columnText(int column) const
{
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
    if (!text)
        return {};
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(m_stmt, column)));
}

std::int64_t Statement::columnInt(int column) const
{
    return sqlite3_column_int64(m_stmt, column);
}

Value Statement::columnValue(int column) const
{
    switch (sqlite3_column_type(m_stmt, column)) {
    case SQLITE_INTEGER:
        return Value{columnInt(column)};
    case SQLITE_FLOAT:
        return Value{sqlite3_column_double(m_stmt, column)};
    case SQLITE_NULL:
        return Value{};
    default: // text, and blobs read as their bytes
        return Value{columnText(column)};
    }
}

} // namespace core::db
