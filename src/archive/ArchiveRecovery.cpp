#include "archive/ArchiveRecovery.h"

#include "archive/FailureText.h"
#include "archive/LocalTimeNow.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"

#include <sqlite3.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <ctime>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace archive {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view BuildMark = ".creazione-";
constexpr std::string_view CopyMark = ".copia-";

fs::path folderOf(const fs::path &path)
{
    return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

fs::path withSuffix(const fs::path &path, std::string_view suffix)
{
    return path.string() + std::string(suffix);
}

bool anySideFile(const fs::path &path)
{
    std::error_code error;
    for (const char *suffix : core::db::Database::SideFiles)
        if (fs::exists(withSuffix(path, suffix), error))
            return true;
    return false;
}

bool processAlive(long pid)
{
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// The process id in the name of a scratch file of `target`, with or without
// the ending of a journal; nothing for any other name.
std::optional<long> scratchOwner(std::string_view name, std::string_view target)
{
    if (name.substr(0, target.size()) != target)
        return std::nullopt;
    std::string_view digits = name.substr(target.size());
    bool marked = false;
    for (const std::string_view mark : {BuildMark, CopyMark})
        if (digits.starts_with(mark)) {
            digits.remove_prefix(mark.size());
            marked = true;
        }
    if (!marked)
        return std::nullopt;
    for (const std::string_view suffix : core::db::Database::SideFiles)
        if (digits.ends_with(suffix))
            digits.remove_suffix(suffix.size());
    long pid = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    if (digits.empty() || digits[0] == '-' || error != std::errc{} ||
        end != digits.data() + digits.size() || pid <= 0 || pid > INT_MAX)
        return std::nullopt;
    return pid;
}

int syncOne(const fs::path &path, int flags)
{
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int result = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return result;
}

// "<stem>-yyyymmdd-hhmmss<extension>" beside `path`, with "-2", "-3"... when
// that name, or a journal of it, is taken within the same second.
fs::path freeDatedName(const fs::path &path)
{
    const std::tm local = localTimeNow();
    char when[32];
    std::strftime(when, sizeof when, "-%Y%m%d-%H%M%S", &local);
    const std::string base = path.stem().string() + when;
    std::error_code error;
    for (int n = 1;; ++n) {
        const fs::path copy = path.parent_path() / (base + (n > 1 ? "-" + std::to_string(n) : "") +
                                                    path.extension().string());
        if (!fs::exists(copy, error) && !anySideFile(copy))
            return copy;
    }
}

[[noreturn]] void failToKeep(const fs::path &path, const fs::path &copy, const std::string &cause)
{
    throw std::runtime_error(path.string() + ": impossibile conservarne una copia in " +
                             copy.string() + " (" + cause + "); nessun file è stato sostituito");
}

bool noHardLinks(const std::error_code &error)
{
    return error == std::errc::operation_not_permitted || error == std::errc::not_supported ||
           error == std::errc::operation_not_supported || error == std::errc::too_many_links ||
           error == std::errc::function_not_supported;
}

// The file and its journals under the copy's name, as they are: the journal
// stays with the file it belongs to, and rolls back into that file alone.
// Every name is linked to its copy's before any original goes, the journals
// first, and the file's own name goes before its journals: a run killed at
// any moment leaves no file, original or copy, without the journal it needs.
// Only where the file system has no hard links are they renamed, the file
// first, as a journal left beside no file is the lesser loss.
ArchiveRecovery::FormerArchive moveAside(const fs::path &path, const std::string &cause)
{
    const fs::path copy = freeDatedName(path);
    std::vector<std::pair<fs::path, fs::path>> names; // journals first, the file last
    std::error_code error;
    for (const char *suffix : core::db::Database::SideFiles)
        if (const fs::path side = withSuffix(path, suffix); fs::exists(side, error))
            names.emplace_back(side, withSuffix(copy, suffix));
    names.emplace_back(path, copy);
    std::size_t linked = 0;
    for (; linked < names.size(); ++linked) {
        fs::create_hard_link(names[linked].first, names[linked].second, error);
        if (error)
            break;
    }
    const bool allLinked = linked == names.size();
    if (!allLinked) {
        std::error_code ignored;
        for (std::size_t i = 0; i < linked; ++i)
            fs::remove(names[i].second, ignored);
        if (!noHardLinks(error))
            failToKeep(path, copy, systemCause(error));
    }
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        if (allLinked)
            fs::remove(name->first, error);
        else
            fs::rename(name->first, name->second, error);
        if (error && name->first == path)
            failToKeep(path, copy, systemCause(error));
        if (error)
            throw std::runtime_error(name->first.string() + ": impossibile spostarlo in " +
                                     name->second.string() + " (" + systemCause(error) + ")");
    }
    ArchiveRecovery::flush(copy);
    return {copy, cause};
}

// Locks the former archive against every other connection from before it is
// copied until the new archive has taken its name: no write of another
// program can land after the copy, and no journal but a dead one can be
// beside it when its journals are removed. The exclusive locking mode keeps
// the lock once the transaction is over, as the engine's backup refuses a
// source in the middle of a write transaction.
void holdAlone(core::db::Database &database)
{
    database.execute("PRAGMA locking_mode = EXCLUSIVE");
    database.execute("BEGIN EXCLUSIVE");
    database.execute("COMMIT");
}

[[noreturn]] void refuseHeld(const std::string &message)
{
    throw std::runtime_error(message + "; nessun file è stato sostituito");
}

// The open `database` copied by the engine's own backup to the free dated
// name beside `path`: written under a scratch name, flushed to disk, then
// renamed.
fs::path backupCopy(core::db::Database &database, const fs::path &path, const std::string &password)
{
    const fs::path scratch = ArchiveRecovery::scratchFor(path, true);
    core::db::Database::removeWithSideFiles(scratch);
    try {
        database.backupTo(scratch.string(), password);
    } catch (const core::db::DbError &failure) {
        core::db::Database::removeWithSideFiles(scratch);
        failToKeep(path, freeDatedName(path), core::db::causaErrore(failure.code()));
    }
    if (const int failure = syncOne(scratch, O_RDONLY)) {
        core::db::Database::removeWithSideFiles(scratch);
        failToKeep(path, freeDatedName(path), systemCause(failure));
    }
    const fs::path copy = freeDatedName(path);
    std::error_code error;
    fs::rename(scratch, copy, error);
    if (error) {
        core::db::Database::removeWithSideFiles(scratch);
        failToKeep(path, copy, systemCause(error));
    }
    syncOne(folderOf(copy), O_RDONLY | O_DIRECTORY);
    return copy;
}

} // namespace

core::db::Database ArchiveRecovery::openRecovered(const fs::path &path, const std::string &password)
{
    try {
        return core::db::Database::open(path.string(), password,
                                        core::db::Database::Mode::ReadWrite);
    } catch (const core::db::DbError &error) {
        if (folderReadOnly(path) && anySideFile(path))
            throw core::db::DbError(path.string() +
                                        ": ha una scrittura interrotta da annullare, ma la "
                                        "cartella " +
                                        folderOf(path).string() + " è di sola lettura",
                                    error.code());
        throw;
    }
}

std::optional<ArchiveRecovery::FormerArchive>
ArchiveRecovery::keepFormer(const fs::path &path, const std::string &password,
                            const std::function<void()> &replace)
{
    std::error_code error;
    if (!fs::is_regular_file(path, error) || fs::file_size(path, error) == 0 || error) {
        // A journal beside no database, or beside an empty one, belongs to nothing.
        if (!fs::is_directory(path, error))
            core::db::Database::removeSideFiles(path);
        replace();
        return std::nullopt;
    }
    std::optional<core::db::Database> database;
    try {
        database.emplace(openRecovered(path, password));
        holdAlone(*database);
    } catch (const core::db::DbError &failure) {
        // Another program still writing it, or a folder where nothing can be
        // moved: replacing it would lose what the journal holds.
        if (database && failure.bloccato())
            refuseHeld(path.string() + ": " + core::db::causaErrore(failure.code()));
        if (failure.bloccato() || folderReadOnly(path))
            refuseHeld(failure.what());
        database.reset();
        FormerArchive kept = moveAside(path, failure.code() ? core::db::causaErrore(failure.code())
                                                            : std::string(failure.what()));
        replace();
        return kept;
    }
    FormerArchive kept{backupCopy(*database, path, password), {}};
    core::db::Database::removeSideFiles(path);
    replace();
    return kept;
}

bool ArchiveRecovery::rebuildMends(const core::db::DbError &failure)
{
    switch (failure.code() & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_READONLY:
    case SQLITE_AUTH:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_NOMEM:
        return false;
    default:
        return true;
    }
}

fs::path ArchiveRecovery::scratchFor(const fs::path &path, bool copy)
{
    return withSuffix(path, copy ? CopyMark : BuildMark).string() +
           std::to_string(static_cast<long>(::getpid()));
}

void ArchiveRecovery::removeLeftovers(const fs::path &path)
{
    const std::string name = path.filename().string();
    std::vector<fs::path> stale;
    std::error_code error;
    for (fs::directory_iterator entry(folderOf(path), error), end; !error && entry != end;
         entry.increment(error)) {
        const auto owner = scratchOwner(entry->path().filename().string(), name);
        if (owner && !processAlive(*owner))
            stale.push_back(entry->path());
    }
    for (const fs::path &file : stale)
        fs::remove(file, error);
}

void ArchiveRecovery::flush(const fs::path &path)
{
    syncOne(path, O_RDONLY);
    syncOne(folderOf(path), O_RDONLY | O_DIRECTORY);
}

bool ArchiveRecovery::folderReadOnly(const fs::path &path)
{
    const fs::path folder = folderOf(path);
    std::error_code error;
    if (!fs::is_directory(folder, error))
        return false;
    return ::access(folder.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS);
}

} // namespace archive
