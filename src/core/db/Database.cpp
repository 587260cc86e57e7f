#include "core/db/Database.h"

#include "core/db/DbError.h"
#include "core/db/Identifier.h"
#include "core/db/Statement.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <utility>

namespace core::db {

namespace {

std::string quotedPath(const std::string &path)
{
    return "\"" + path + "\"";
}

Statement prepareOn(sqlite3 *handle, const std::string &path, std::string_view sql)
{
    sqlite3_stmt *stmt = nullptr;
    const char *tail = nullptr;
    const int rc =
        sqlite3_prepare_v2(handle, sql.data(), static_cast<int>(sql.size()), &stmt, &tail);
    if (rc != SQLITE_OK)
        throw DbError(path + ": " + sqlite3_errmsg(handle) + " [" + std::string(sql) + "]", rc);
    if (!stmt)
        throw DbError(path + ": nessuna istruzione SQL [" + std::string(sql) + "]");
    Statement statement(stmt, std::string(sql));
    // One statement per call: text after it would silently never run.
    for (const char *p = tail; p && p < sql.data() + sql.size(); ++p)
        if (!std::isspace(static_cast<unsigned char>(*p)) && *p != ';')
            throw DbError(path + ": più di una istruzione SQL [" + std::string(sql) + "]");
    return statement;
}

// The schema's own spelling of a table or view name, looked up without regard to case.
std::string canonicalName(sqlite3 *handle, const std::string &path, std::string_view name)
{
    Statement find = prepareOn(handle, path,
                               "SELECT name FROM sqlite_master WHERE type IN ('table', 'view') "
                               "AND name = ? COLLATE NOCASE");
    find.bind(1, name);
    return find.step() ? find.columnText(0) : std::string{};
}

} // namespace

Database::Database(sqlite3 *handle, std::string path) : m_db(handle), m_path(std::move(path)) {}

Database Database::open(const std::string &path, const std::string &password, Mode mode)
{
    int flags = SQLITE_OPEN_READONLY;
    if (mode == Mode::ReadWrite)
        flags = SQLITE_OPEN_READWRITE;
    else if (mode == Mode::ReadWriteCreate)
        flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;

    sqlite3 *handle = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &handle, flags, nullptr);
    // From here the handle belongs to the Database, which closes it on every way out.
    Database database(handle, path);
    if (rc != SQLITE_OK)
        throw DbError("Impossibile aprire il database " + quotedPath(path) + ": " + causaErrore(rc),
                      rc);
    sqlite3_extended_result_codes(handle, 1);
    // The program and its data-bound views may hold the same file open at once.
    sqlite3_busy_timeout(handle, 5000);

    if (!password.empty()) {
        const int keyRc =
            sqlite3_key_v2(handle, "main", password.data(), static_cast<int>(password.size()));
        if (keyRc != SQLITE_OK)
            throw DbError("Impossibile applicare la password al database " + quotedPath(path) +
                              ": " + causaErrore(keyRc),
                          keyRc);
    }

    // The key is only checked when the first page is read: read the schema now,
    // so that a wrong password or a file of another kind fails here, by name.
    sqlite3_stmt *probe = nullptr;
    int probeRc =
        sqlite3_prepare_v2(handle, "SELECT count(*) FROM sqlite_master", -1, &probe, nullptr);
    if (probeRc == SQLITE_OK) {
        probeRc = sqlite3_step(probe);
        if (probeRc == SQLITE_ROW)
            probeRc = SQLITE_OK;
    }
    sqlite3_finalize(probe);
    // A lock held by another program is not a wrong password: say which it is.
    if (probeRc != SQLITE_OK)
        throw DbError("Il file " + quotedPath(path) +
                          " non si legge come database: " + causaErrore(probeRc),
                      probeRc);
    return database;
}

Database::Database(Database &&other) noexcept
    : m_db(std::exchange(other.m_db, nullptr)), m_path(std::move(other.m_path))
{
}

Database &Database::operator=(Database &&other) noexcept
{
    if (this != &other) {
        sqlite3_close_v2(m_db);
        m_db = std::exchange(other.m_db, nullptr);
        m_path = std::move(other.m_path);
    }
    return *this;
}

Database::~Database()
{
    sqlite3_close_v2(m_db);
}

void Database::execute(std::string_view sql)
{
    // Fixed scripts of the program may hold several statements; run them in order.
    const char *const end = sql.data() + sql.size();
    const char *next = sql.data();
    while (next < end) {
        sqlite3_stmt *stmt = nullptr;
        const char *tail = nullptr;
        const int rc = sqlite3_prepare_v2(m_db, next, static_cast<int>(end - next), &stmt, &tail);
        if (rc != SQLITE_OK)
            throw DbError(m_path + ": " + sqlite3_errmsg(m_db) + " [" + std::string(sql) + "]", rc);
        if (!stmt) // only blanks or comments were left
            break;
        Statement statement(stmt, std::string(next, static_cast<std::size_t>(tail - next)));
        while (statement.step()) {
        }
        next = tail;
    }
}

Statement Database::prepare(std::string_view sql)
{
    return prepareOn(m_db, m_path, sql);
}

void Database::backupTo(const std::string &path, const std::string &password)
{
    int rc = SQLITE_OK;
    {
        Database copy = open(path, password, Mode::ReadWriteCreate);
        sqlite3_backup *backup = sqlite3_backup_init(copy.m_db, "main", m_db, "main");
        if (!backup) {
            rc = sqlite3_extended_errcode(copy.m_db);
        } else {
            sqlite3_backup_step(backup, -1);
            rc = sqlite3_backup_finish(backup);
        }
    } // closed: the copy is whole on disk before anyone reads it
    if (rc != SQLITE_OK) {
        removeWithSideFiles(path);
        throw DbError("Impossibile copiare il database " + quotedPath(m_path) + " in " +
                          quotedPath(path) + ": " + causaErrore(rc),
                      rc);
    }
}

void Database::removeSideFiles(const std::string &path)
{
    for (const char *suffix : SideFiles)
        std::remove((path + suffix).c_str());
}

void Database::removeWithSideFiles(const std::string &path)
{
    std::remove(path.c_str());
    removeSideFiles(path);
}

bool Database::hasTable(std::string_view name) const
{
    return !canonicalName(m_db, m_path, name).empty();
}

std::vector<std::string> Database::columnNames(std::string_view table) const
{
    std::vector<std::string> names;
    const std::string canonical = canonicalName(m_db, m_path, table);
    if (canonical.empty())
        return names;
    Statement info =
        prepareOn(m_db, m_path, "PRAGMA table_info(" + quoteIdentifier(canonical) + ")");
    while (info.step())
        names.push_back(info.columnText(1));
    return names;
}

bool Database::hasColumns(std::string_view table, std::span<const std::string_view> columns) const
{
    const std::vector<std::string> names = columnNames(table);
    const auto sameName = [](std::string_view a, std::string_view b) {
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   return std::tolower(static_cast<unsigned char>(x)) ==
                          std::tolower(static_cast<unsigned char>(y));
               });
    };
    return !names.empty() && std::all_of(columns.begin(), columns.end(), [&](std::string_view c) {
        return std::any_of(names.begin(), names.end(),
                           [&](const std::string &n) { return sameName(n, c); });
    });
}

} // namespace core::db
