#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace core::db {
class Database;
class DbError;
} // namespace core::db

namespace archive {

// An archive file as SQLite leaves it when a write is cut short (a crash, a
// power cut, kill -9): the database file and beside it a journal ("-journal",
// or "-wal" and "-shm") holding what the next read-write open rolls back. A
// journal left beside another file would be rolled into that file, so
// everything that copies or replaces an archive goes through here: the old
// archive is recovered by that open before it is copied, a file that cannot
// be recovered is moved aside together with its journal, and a copy takes
// its final name only once it is whole on disk.
class ArchiveRecovery
{
public:
    // Opens `path` as the program opens an archive: read-write, so that a
    // write cut short is rolled back from its journal. Throws db::DbError
    // naming the file and the real cause (a read-only folder that keeps the
    // journal from being rolled back is named as such).
    static core::db::Database openRecovered(const std::filesystem::path &path,
                                            const std::string &password);

    // True when the open failed because of what the file holds (not a
    // database, damaged, another password, no draws table): a rebuild mends
    // that. False when the file is held, forbidden or in a read-only folder,
    // where a rebuild would fail the same way.
    static bool rebuildMends(const core::db::DbError &failure);

    // What became of the former archive before another took its name.
    struct FormerArchive
    {
        std::filesystem::path copy; // "<stem>-yyyymmdd-hhmmss<extension>" beside it
        // Empty when `copy` is a copy of its recovered state; else why it could
        // not be opened, and the file was moved to `copy` as it was, journal
        // and all.
        std::string unreadable;
    };

    // Keeps the archive at `path` before it is replaced: a copy of its
    // recovered state made by the engine's own backup, written under a scratch
    // name, flushed to disk, then renamed; or, when it cannot be opened, the
    // file moved aside with its journal. Nothing for an absent or empty file.
    // Then `replace` gives the new archive the name, no journal of the former
    // left beside `path`, while the former is still locked against every
    // other program. A file held by another program, even one only in the
    // middle of a write, is refused before anything is copied or replaced.
    // Throws std::runtime_error naming `path` and the cause in Italian.
    static std::optional<FormerArchive> keepFormer(const std::filesystem::path &path,
                                                   const std::string &password,
                                                   const std::function<void()> &replace);

    // The scratch name of this process for building or copying `path`:
    // "<path>.creazione-<pid>" or "<path>.copia-<pid>".
    static std::filesystem::path scratchFor(const std::filesystem::path &path, bool copy);

    // Removes the scratch files of `path` (and their journals) left by runs
    // that were killed; a live process may still be writing its own.
    static void removeLeftovers(const std::filesystem::path &path);

    // Flushes a closed file, then the folder that names it, to the disk.
    static void flush(const std::filesystem::path &path);

    // True when the folder of `path` exists and cannot be written into.
    static bool folderReadOnly(const std::filesystem::path &path);
};

} // namespace archive
