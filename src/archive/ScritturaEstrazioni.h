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
    EstrazioneVuota, // all eleven wheels without a number, as no file may hold either
    ErroreDatabase,  // the database refused the write (read-only file, full disk...)
};

struct RisultatoScrittura
{
    EsitoScrittura esito = EsitoScrittura::Riuscita;
    std::string dettaglio; // the cause in Italian, for the user, or the date concerned
    bool riuscita() const { return esito == EsitoScrittura::Riuscita; }
};

using Ruote = std::array<std::string, ArchiveTextFile::Wheels>;

// Whether a wheel's text holds no number: nothing, dashes, blanks and zeros.
bool ruotaVuota(std::string_view wheel);

// Adds a new draw under its date (dd/mm/yyyy); a draw whose eleven wheels are
// all empty is refused, one with some empty wheels is a draw as in the files.
RisultatoScrittura aggiungiEstrazione(core::db::Database &archive,
                                      const ArchiveTextFile::Draw &draw,
                                      const ArchiveDatabase::Stamp &stamp);
// Rewrites the eleven wheel fields of the draw of `date`; the date stays. The
// same rule: eleven empty wheels are refused.
RisultatoScrittura correggiEstrazione(core::db::Database &archive, std::string_view date,
                                      const Ruote &wheels, const ArchiveDatabase::Stamp &stamp);
// Deletes the draw of `date`.
RisultatoScrittura eliminaEstrazione(core::db::Database &archive, std::string_view date);

} // namespace archive
