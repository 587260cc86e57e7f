#include "archive/ArchiveDatabase.h"

#include "archive/ArchiveColumns.h"

#include "archive/FailureText.h"
#include "archive/LocalTimeNow.h"
#include "core/ArchivioEstrazioni.h"
#include "core/DataEstrazione.h"
#include "core/TabellaEstrazioni.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Statement.h"
#include "core/db/Transaction.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <ctime>
#include <new>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <signal.h>
#include <unistd.h>

namespace archive {

namespace fs = std::filesystem;

namespace {

// An archive is built in "<target>.creazione-<process id>" beside its target.
constexpr std::string_view ScratchMark = ".creazione-";
constexpr std::string_view JournalSuffix = "-journal";

void removeDatabaseFile(const fs::path &path)
{
    std::error_code ignored;
    fs::remove(path, ignored);
    fs::remove(path.string() + std::string(JournalSuffix), ignored);
}

// The scratch file of one run, removed when the run ends however it ends;
// once renamed into place nothing is left under its name.
class ScratchFile
{
public:
    explicit ScratchFile(std::string path) : m_path(std::move(path)) { removeDatabaseFile(m_path); }
    ~ScratchFile() { removeDatabaseFile(m_path); }
    ScratchFile(const ScratchFile &) = delete;
    ScratchFile &operator=(const ScratchFile &) = delete;
    const std::string &path() const { return m_path; }

private:
    std::string m_path;
};

bool processAlive(long pid)
{
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// The process id in the name of a scratch file of `target`, with or without
// its journal suffix; nothing for any other name.
std::optional<long> scratchOwner(std::string_view name, std::string_view target)
{
    if (name.substr(0, target.size()) != target ||
        name.substr(target.size(), ScratchMark.size()) != ScratchMark)
        return std::nullopt;
    std::string_view digits = name.substr(target.size() + ScratchMark.size());
    if (digits.ends_with(JournalSuffix))
        digits.remove_suffix(JournalSuffix.size());
    long pid = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    if (digits.empty() || digits[0] == '-' || error != std::errc{} ||
        end != digits.data() + digits.size() || pid <= 0 || pid > INT_MAX)
        return std::nullopt;
    return pid;
}

// A run killed while it built the archive leaves its scratch file behind, up
// to the size of a whole archive: the next run for the same target removes
// those whose process is gone. A live process may still be writing its own.
void removeStaleScratchFiles(const fs::path &target)
{
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string name = target.filename().string();
    std::vector<fs::path> stale;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const auto owner = scratchOwner(entry->path().filename().string(), name);
        if (owner && !processAlive(*owner))
            stale.push_back(entry->path());
    }
    for (const fs::path &path : stale)
        fs::remove(path, error);
}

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

ArchiveTextFile::Result ArchiveDatabase::leggiTesto(const fs::path &path)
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

ArchiveDatabase::Contenuto ArchiveDatabase::contenuto(core::db::Database &database)
{
    core::db::Statement query =
        database.prepare("SELECT COUNT(*), MAX(" + std::string(core::TabellaEstrazioni::CampoData) +
                         ") FROM " + std::string(core::TabellaEstrazioni::Nome));
    query.step();
    Contenuto result;
    result.estrazioni = static_cast<int>(query.columnInt(0));
    if (const auto newest = core::leggiDataIso(query.columnText(1)))
        result.ultima = newest->testo();
    return result;
}

fs::path ArchiveDatabase::keepCopy(const fs::path &path)
{
    const std::tm local = localTimeNow();
    char when[32];
    std::strftime(when, sizeof when, "-%Y%m%d-%H%M%S", &local);
    const std::string base = path.stem().string() + when;
    fs::path copy;
    std::error_code error;
    for (int n = 1;; ++n) {
        copy = path.parent_path() /
               (base + (n > 1 ? "-" + std::to_string(n) : "") + path.extension().string());
        if (!fs::exists(copy, error) &&
            !fs::exists(copy.string() + std::string(JournalSuffix), error))
            break;
    }
    // A journal left by an interrupted write belongs to the file: without it
    // the copy could hold half a transaction.
    const fs::path journal = path.string() + std::string(JournalSuffix);
    const auto copyOne = [&](const fs::path &from, const fs::path &to) {
        if (!fs::copy_file(from, to, fs::copy_options::none, error) || error) {
            removeDatabaseFile(copy);
            throw std::runtime_error(path.string() + ": impossibile conservarne una copia in " +
                                     copy.string() + " (" + archive::systemCause(error) + ")");
        }
    };
    copyOne(path, copy);
    if (fs::exists(journal, error))
        copyOne(journal, copy.string() + std::string(JournalSuffix));
    return copy;
}

std::optional<fs::path> ArchiveDatabase::create(const fs::path &path, const std::string &password,
                                                const std::vector<ArchiveTextFile::Draw> &draws,
                                                Overwrite overwrite, const Stamp &stamp)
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

    removeStaleScratchFiles(path);
    const ScratchFile scratch(path.string() + std::string(ScratchMark) +
                              std::to_string(static_cast<long>(::getpid())));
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
    std::optional<fs::path> copy;
    if (overwrite == Overwrite::KeepingCopy && fs::is_regular_file(path, error) &&
        fs::file_size(path, error) > 0 && !error)
        copy = keepCopy(path);
    fs::rename(scratch.path(), path, error);
    if (error)
        fail("impossibile sostituire il file (" + archive::systemCause(error) + ")");
    return copy;
}

} // namespace archive
