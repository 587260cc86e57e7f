#pragma once

#include <string>
#include <system_error>

namespace core::db {
class DbError;
}

namespace archive {

// The causes of failures of the file system, told to the user in Italian like
// every other message of the program, whatever language the system speaks.
// (The database engine's causes come from db::causaErrore.)

// Why a file operation failed, from its system error ("il disco è pieno").
std::string systemCause(std::error_code error);
std::string systemCause(int errnoValue);

// Why the database refused a write to the archive: a file or folder that
// cannot be written, an archive another program put in place of the one
// opened, a full disk; else the engine's cause with its own text. `file`
// names the database in the sentence ("il database del programma").
std::string databaseWriteCause(const core::db::DbError &error,
                               const std::string &file = "l'archivio");

} // namespace archive
