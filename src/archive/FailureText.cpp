#include "archive/FailureText.h"

#include "core/db/DbError.h"

#include <sqlite3.h>

#include <utility>

namespace archive {

std::string systemCause(std::error_code error)
{
    if (error.category() != std::generic_category() && error.category() != std::system_category())
        return "errore di sistema " + std::to_string(error.value());
    return systemCause(error.value());
}

std::string systemCause(int errnoValue)
{
    static const std::pair<std::errc, const char *> causes[] = {
        {std::errc::no_such_file_or_directory, "il file o la cartella non esiste"},
        {std::errc::permission_denied, "permesso negato"},
        {std::errc::operation_not_permitted, "operazione non permessa"},
        {std::errc::is_a_directory, "è una cartella, non un file"},
        {std::errc::not_a_directory, "una parte del percorso non è una cartella"},
        {std::errc::no_space_on_device, "il disco è pieno"},
        {std::errc::read_only_file_system, "il disco è in sola lettura"},
        {std::errc::io_error, "errore di input/output del dispositivo"},
        {std::errc::file_exists, "il file è già presente"},
        {std::errc::directory_not_empty, "la cartella non è vuota"},
        {std::errc::cross_device_link, "la destinazione è su un altro disco"},
        {std::errc::filename_too_long, "il nome del file è troppo lungo"},
        {std::errc::too_many_files_open, "troppi file aperti"},
        {std::errc::not_enough_memory, "memoria esaurita"},
        {std::errc::text_file_busy, "il file è in uso"},
        {std::errc::device_or_resource_busy, "il file è in uso"},
    };
    for (const auto &[code, cause] : causes)
        if (errnoValue == static_cast<int>(code))
            return cause;
    return "errore di sistema " + std::to_string(errnoValue);
}

std::string databaseWriteCause(const core::db::DbError &error, const std::string &file)
{
    // The engine finds out at the first write that the file under the
    // archive's name is no longer the one it opened (renamed over or deleted).
    if (error.code() == SQLITE_READONLY_DBMOVED)
        return file + " è stato sostituito o spostato da un altro programma dopo che questa "
                      "finestra lo ha caricato: chiudere il programma e riaprirlo";
    switch (error.code() & 0xFF) {
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
        return file + " è in sola lettura: il file o la sua cartella non si possono scrivere";
    case SQLITE_FULL:
        return "il disco è pieno";
    default:
        break;
    }
    if (error.code() == 0)
        return error.what();
    return core::db::causaErrore(error.code()) + " (" + error.what() + ")";
}

} // namespace archive
