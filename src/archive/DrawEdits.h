#pragma once

#include "archive/ArchiveDatabase.h"
#include "archive/ArchiveTextFile.h"

#include <array>
#include <string>
#include <string_view>

namespace core::db {
class Database;
}

namespace archive {

// One draw written by hand into EstrazioniLotto. Each write is a single
// transaction through bound parameters: it is stored whole or not at all.
enum class EsitoScrittura {
    Riuscita,
    DataGiaPresente, // saving a date that already holds a draw
    DataNonTrovata,  // correcting or deleting a date the archive does not hold
    DataNonValida,   // not a real dd/mm/yyyy date
    ArchivioPieno,   // the archive already holds as many draws as the program loads
    ErroreDatabase,  // the database refused the write (read-only file, full disk...)
};

struct RisultatoScrittura
{
    EsitoScrittura esito = EsitoScrittura::Riuscita;
    std::string dettaglio; // the database's reason, for logs and tests
    bool riuscita() const { return esito == EsitoScrittura::Riuscita; }
};

using Ruote = std::array<std::string, ArchiveTextFile::Wheels>;

// Adds a new draw under its date (dd/mm/yyyy).
RisultatoScrittura aggiungiEstrazione(core::db::Database &archive,
                                      const ArchiveTextFile::Draw &draw,
                                      const ArchiveDatabase::Stamp &stamp);
// Rewrites the eleven wheel fields of the draw of `date`; the date stays.
RisultatoScrittura correggiEstrazione(core::db::Database &archive, std::string_view date,
                                      const Ruote &wheels, const ArchiveDatabase::Stamp &stamp);
// Deletes the draw of `date`.
RisultatoScrittura eliminaEstrazione(core::db::Database &archive, std::string_view date);

// Whether the archive holds a draw of `date` (dd/mm/yyyy); a date that is not
// real is never held.
bool contieneData(core::db::Database &archive, std::string_view date);

} // namespace archive
