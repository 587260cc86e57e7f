#pragma once

#include "archive/ArchiveDatabase.h"
#include "archive/ArchiveTextFile.h"
#include "core/db/Database.h"
#include "core/db/Statement.h"

#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

// An archive file as the program finds it at its next start: opened
// read-write (a journal left beside it is rolled back, as the program's own
// open does), the engine's integrity check, then the draws it holds.
struct ArchivioSuDisco
{
    std::string controllo; // "ok", or the engine's first complaint, or why it did not open
    std::vector<archive::ArchiveTextFile::Draw> estrazioni;
    bool integro() const { return controllo == "ok"; }
};

inline ArchivioSuDisco leggiArchivioSuDisco(const std::filesystem::path &path,
                                            const std::string &password = "")
{
    ArchivioSuDisco result;
    try {
        core::db::Database database =
            core::db::Database::open(path.string(), password, core::db::Database::Mode::ReadWrite);
        core::db::Statement check = database.prepare("PRAGMA integrity_check");
        result.controllo = check.step() ? check.columnText(0) : "nessuna risposta";
        if (result.integro())
            result.estrazioni = archive::ArchiveDatabase::readDraws(database);
    } catch (const std::exception &error) {
        result.controllo = error.what();
    }
    return result;
}

// The files of `folder` whose names start with `stem` + "-" and end with
// `extension`: the dated copies kept beside an archive.
inline std::vector<std::filesystem::path> copieDatate(const std::filesystem::path &folder,
                                                      const std::string &stem,
                                                      const std::string &extension = ".mdb")
{
    std::vector<std::filesystem::path> found;
    for (const auto &entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(stem + "-") && name.ends_with(extension))
            found.push_back(entry.path());
    }
    return found;
}

// Leaves a hot journal beside the archive at `path`, as a program killed in
// the middle of a long write leaves it: a child process opens it, rewrites
// every draw in one transaction with a page cache so small that changed pages
// spill into the file before the commit, and dies by SIGKILL inside the
// transaction. The file then holds pages of the unfinished write; only the
// journal beside it tells them apart. False when the child did not die so.
inline bool lasciaGiornaleCaldo(const std::filesystem::path &path, const std::string &password = "")
{
    const pid_t pid = ::fork();
    if (pid < 0)
        return false;
    if (pid == 0) {
        core::db::Database database =
            core::db::Database::open(path.string(), password, core::db::Database::Mode::ReadWrite);
        database.execute("PRAGMA cache_size = 10");
        database.execute("BEGIN IMMEDIATE");
        database.execute("UPDATE EstrazioniLotto SET Ba = '01-02-03-04-05', "
                         "datareg = '1900-01-01' WHERE rowid % 2 = 0");
        std::raise(SIGKILL);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}
