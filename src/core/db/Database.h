#pragma once

#include "core/db/Value.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace core::db {

class Statement;

// An open SQLite (SQLCipher) database file. The password is applied as the
// SQLCipher key through the C API, never through SQL text; an empty password
// opens a plain SQLite file.
class Database
{
public:
    enum class Mode { ReadOnly, ReadWrite, ReadWriteCreate };

    // Opens and checks that the file really is a database readable with this
    // password. Throws DbError with a message that never contains the password.
    static Database open(const std::string &path, const std::string &password, Mode mode);

    Database(Database &&other) noexcept;
    Database &operator=(Database &&other) noexcept;
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;
    ~Database();

    // Runs fixed SQL of the program (schema, pragmas). Never pass typed text here.
    void execute(std::string_view sql);
    Statement prepare(std::string_view sql);

    bool hasTable(std::string_view name) const; // tables and views, any case
    std::vector<std::string> columnNames(std::string_view table) const;
    // True when the table exists and holds every one of the columns, names
    // compared without regard to case as the engine itself compares them.
    bool hasColumns(std::string_view table, std::span<const std::string_view> columns) const;
    // Writes the whole of this database, as the engine sees it, into the new
    // file `path`, keyed with `password` (empty: a plain file), and closes it:
    // a keyed database gives a keyed copy. The file must not exist. Throws
    // DbError naming `path` and the cause; a half-written file is removed.
    void backupTo(const std::string &path, const std::string &password);

    // The endings of the files the engine keeps beside a database while it
    // writes: a rollback journal, or the write-ahead log and its index.
    static constexpr const char *SideFiles[] = {"-journal", "-wal", "-shm"};
    // Removes the files beside `path` of a database that is closed and needs
    // none any more, so that they are never rolled into the next file of that
    // name; failures are ignored.
    static void removeSideFiles(const std::string &path);
    // Removes a closed database file and the files beside it.
    static void removeWithSideFiles(const std::string &path);

    const std::string &path() const { return m_path; }
    sqlite3 *handle() const { return m_db; }

private:
    Database(sqlite3 *handle, std::string path);
    sqlite3 *m_db = nullptr;
    std::string m_path;
};

} // namespace core::db
