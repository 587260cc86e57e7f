#include "archive/ArchiveDatabase.h"

#include "archive/ArchiveColumns.h"

#include "archive/FailureText.h"
#include "archive/LocalTimeNow.h"
#include "core/ArchivioEstrazioni.h"
#include "core/DataEstrazione.h"
#include "core/RenameNoReplace.h"
#include "core/TabellaEstrazioni.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Statement.h"
#include "core/db/Transaction.h"

#include <ctime>
#include <new>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace archive {

namespace fs = std::filesystem;

namespace {

// The scratch file of one run, removed when the run ends however it ends;
// once renamed into place nothing is left under its name.
class ScratchFile
{
public:
    explicit ScratchFile(fs::path path) : m_path(std::move(path))
    {
        core::db::Database::removeWithSideFiles(m_path);
    }
    ~ScratchFile() { core::db::Database::removeWithSideFiles(m_path); }
    ScratchFile(const ScratchFile &) = delete;
    ScratchFile &operator=(const ScratchFile &) = delete;
    std::string path() const { return m_path.string(); }

private:
    fs::path m_path;
};

// The scratch file is this module's own business: a message about it names
// the target instead, and the engine's English reasons become the program's
// Italian ones.
std::string causeOf(const std::exception &error, const std::string &scratch)
{
    if (dynamic_cast<const std::bad_alloc *>(&error))
        return "memoria esaurita";
    std::string_view message = error.what();
    const std::string prefix = scratch + ": ";
    if (message.substr(0, prefix.size()) == prefix)
        message.remove_prefix(prefix.size());
    return std::string(message);
}

std::string causeOf(const core::db::DbError &error, const std::string &scratch)
{
    if (error.code() != 0)
        return core::db::causaErrore(error.code());
    return causeOf(static_cast<const std::exception &>(error), scratch);
}

} // namespace

ArchiveDatabase::Stamp ArchiveDatabase::Stamp::now()
{
    const std::tm local = localTimeNow();
    char date[16];
    char time[16];
    std::strftime(date, sizeof date, "%Y-%m-%d", &local);
    std::strftime(time, sizeof time, "%H:%M:%S", &local);
    return Stamp{date, time};
}

void ArchiveDatabase::createSchema(core::db::Database &database)
{
    database.execute(core::TabellaEstrazioni::creazione());
    database.execute("CREATE VIEW Query_AAMMGG AS SELECT "
                     "CAST(strftime('%Y', DataEstrazione) AS INTEGER) AS A, "
                     "CAST(strftime('%m', DataEstrazione) AS INTEGER) AS M, "
                     "CAST(strftime('%d', DataEstrazione) AS INTEGER) AS G, "
                     "DataEstrazione FROM " +
                     std::string(core::TabellaEstrazioni::Nome));
}

void ArchiveDatabase::insertDraws(core::db::Database &database,
                                  const std::vector<ArchiveTextFile::Draw> &draws,
                                  const Stamp &stamp)
{
    core::db::Statement insert = database.prepare(insertDrawSql());
    for (const ArchiveTextFile::Draw &draw : draws) {
        const auto date = core::leggiDataTesto(draw.date);
        if (!date)
            throw std::runtime_error(database.path() + ": data non valida (" + draw.date + ")");
        bindDraw(insert, date->iso(), draw.wheels, stamp);
        insert.step();
        insert.reset();
    }
}

std::vector<ArchiveTextFile::Draw> ArchiveDatabase::readDraws(core::db::Database &database)
{
    core::db::Statement query =
        database.prepare("SELECT " + std::string(core::TabellaEstrazioni::CampoData) +
                         core::TabellaEstrazioni::campiRuote() + " FROM " +
                         std::string(core::TabellaEstrazioni::Nome) + " ORDER BY " +
                         std::string(core::TabellaEstrazioni::CampoData));
    std::vector<ArchiveTextFile::Draw> draws;
    while (query.step()) {
        const std::string stored = query.columnText(0);
        const auto date = core::leggiDataIso(stored);
        if (!date)
            throw std::runtime_error(database.path() + ": data non valida (" + stored + ")");
        ArchiveTextFile::Draw draw;
        draw.date = date->testo();
        for (int w = 0; w < ArchiveTextFile::Wheels; ++w)
            draw.wheels[static_cast<std::size_t>(w)] = query.columnText(1 + w);
        draws.push_back(std::move(draw));
    }
    return draws;
}

ArchiveTextFile::Result ArchiveDatabase::readTextFile(const fs::path &path)
{
    ArchiveTextFile::Result result = ArchiveTextFile::read(path);
    if (!result.ok())
        return result;
    std::optional<std::string> fault;
    const std::size_t count = result.draws.size();
    if (count == 0)
        fault = "nessuna estrazione";
    else if (count > static_cast<std::size_t>(core::ArchivioEstrazioni::MaxEstrazioni))
        fault = std::to_string(count) + " estrazioni, ma il programma ne carica al massimo " +
                std::to_string(core::ArchivioEstrazioni::MaxEstrazioni) +
                ": nessun archivio scritto";
    if (fault) {
        result.draws.clear();
        result.error = ArchiveTextFile::Error{0, *fault};
    }
    return result;
}

ArchiveDatabase::Contents ArchiveDatabase::contents(core::db::Database &database)
{
    core::db::Statement query =
        database.prepare("SELECT COUNT(*), MAX(" + std::string(core::TabellaEstrazioni::CampoData) +
                         ") FROM " + std::string(core::TabellaEstrazioni::Nome));
    query.step();
    Contents result;
    result.draws = static_cast<int>(query.columnInt(0));
    if (const auto newest = core::leggiDataIso(query.columnText(1)))
        result.newest = newest->testo();
    return result;
}

std::optional<ArchiveRecovery::FormerArchive>
ArchiveDatabase::create(const fs::path &path, const std::string &password,
                        const std::vector<ArchiveTextFile::Draw> &draws, Overwrite overwrite,
                        const Stamp &stamp)
{
    const auto fail = [&](const std::string &cause) {
        throw std::runtime_error(path.string() + ": " + cause);
    };
    const auto refuseExisting = [&] {
        if (overwrite == Overwrite::No && fs::exists(path))
            fail("il file esiste già");
    };
    refuseExisting();
    if (draws.empty())
        fail("nessuna estrazione da scrivere");
    std::error_code error;
    if (path.has_parent_path() && !fs::is_directory(path.parent_path(), error))
        fail("la cartella " + path.parent_path().string() + " non esiste");
    if (ArchiveRecovery::folderReadOnly(path))
        fail("la cartella " + fs::absolute(path).parent_path().string() +
             " è di sola lettura: nessun file è stato toccato");

    ArchiveRecovery::removeLeftovers(path);
    const ScratchFile scratch(ArchiveRecovery::scratchFor(path, false));
    try {
        core::db::Database database = core::db::Database::open(
            scratch.path(), password, core::db::Database::Mode::ReadWriteCreate);
        core::db::Transaction transaction(database);
        createSchema(database);
        insertDraws(database, draws, stamp);
        transaction.commit();
    } catch (const core::db::DbError &failure) {
        throw core::db::DbError(path.string() + ": " + causeOf(failure, scratch.path()),
                                failure.code());
    } catch (const std::exception &failure) {
        fail(causeOf(failure, scratch.path()));
    }
    // The database is closed by now, so the file is complete before it takes its name.
    refuseExisting();
    // Without overwrite a file that took the name while this one was built is
    // refused too, never replaced.
    const auto takeName = [&] {
        if (overwrite == Overwrite::No)
            core::renameNoReplace(scratch.path(), path, error);
        else
            fs::rename(scratch.path(), path, error);
        if (error == std::errc::file_exists)
            fail("il file esiste già");
        if (error)
            fail("impossibile sostituire il file (" + archive::systemCause(error) + ")");
    };
    if (overwrite == Overwrite::KeepingCopy) {
        const auto former = ArchiveRecovery::keepFormer(path, password, takeName);
        ArchiveRecovery::flush(path);
        return former;
    }
    // The former file's journal would be rolled into the new archive at its first open.
    if (overwrite == Overwrite::Yes ? !fs::is_directory(path, error)
                                    : !fs::exists(fs::symlink_status(path, error)))
        core::db::Database::removeSideFiles(path);
    takeName();
    ArchiveRecovery::flush(path);
    return std::nullopt;
}

} // namespace archive
