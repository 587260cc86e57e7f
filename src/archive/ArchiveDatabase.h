#pragma once

#include "archive/ArchiveRecovery.h"
#include "archive/ArchiveTextFile.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace core::db {
class Database;
}

namespace archive {

// The archive database: table EstrazioniLotto, one row per draw, keyed by
// DataEstrazione (ISO text yyyy-mm-dd); the wheel fields Ba ... Nz hold the
// field texts of the archive text file unchanged, empty for a wheel not
// drawn; datareg and orareg tell when the row was written. The view
// Query_AAMMGG gives each draw's year A, month M and day G beside its date.
class ArchiveDatabase
{
public:
    // When rows are written: datareg "yyyy-mm-dd" and orareg "hh:mm:ss".
    struct Stamp
    {
        std::string date;
        std::string time;
        static Stamp now(); // local time
    };

    // What becomes of a file already at the target: refused, kept beside it
    // under a name carrying the date and time (what every tool of the user
    // does), or dropped (scratch files of tests and benchmarks).
    enum class Overwrite { No, KeepingCopy, Yes };

    // How many draws an archive holds and the date of its newest, dd/mm/yyyy
    // (empty when it holds none).
    struct Contents
    {
        int draws = 0;
        std::string newest;
    };
    static Contents contents(core::db::Database &database);

    // Writes a new archive database at `path` holding `draws` in ascending
    // date order. It is built in a scratch file beside `path`, in one
    // transaction, and takes the name `path` only when complete, so that a
    // failure leaves `path` as it was: absent, or the former archive. Refuses
    // an existing `path` unless told to overwrite it (even one that appears
    // while the new archive is built), and an empty list.
    // With KeepingCopy the former file, once the new archive is complete and
    // just before it takes the name, is kept by ArchiveRecovery::keepFormer:
    // a copy of its recovered state, or the file itself moved aside with its
    // journal when it cannot be opened, locked against other programs until
    // the new archive has its name; what became of it is returned. No
    // journal of the former file is left beside the new one.
    // Scratch files of `path` left by runs that were killed are removed first.
    // Throws db::DbError for the database's failures and std::runtime_error
    // for the others; every message names `path` (never the scratch file),
    // gives the cause in Italian and never holds the password.
    static std::optional<ArchiveRecovery::FormerArchive>
    create(const std::filesystem::path &path, const std::string &password,
           const std::vector<ArchiveTextFile::Draw> &draws, Overwrite overwrite = Overwrite::No,
           const Stamp &stamp = Stamp::now());

    // The draws of an archive text file to build an archive from: every line
    // sound (ArchiveTextFile::read), at least one draw and no more than the
    // program loads. The error names the line and the cause.
    static ArchiveTextFile::Result readTextFile(const std::filesystem::path &path);

    // The table and the view, in a database that has neither.
    static void createSchema(core::db::Database &database);
    // Adds the draws; the caller holds the transaction. A date that is not a
    // real dd/mm/yyyy date, or one already stored, throws.
    static void insertDraws(core::db::Database &database,
                            const std::vector<ArchiveTextFile::Draw> &draws, const Stamp &stamp);
    // Every draw of the archive, oldest first, dates as dd/mm/yyyy and a
    // wheel without a value as empty text.
    static std::vector<ArchiveTextFile::Draw> readDraws(core::db::Database &database);
};

} // namespace archive
