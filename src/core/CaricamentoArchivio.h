#pragma once

#include <functional>
#include <string>

namespace core {
class ArchivioEstrazioni;
}
namespace core::db {
class Database;
}

namespace core {

// Why a load of the archive table into the draw store failed.
enum class EsitoCaricamento {
    Riuscito,
    TabellaMancante,         // not an archive: no EstrazioniLotto or not its fields
    ArchivioVuoto,           // no draw to read
    TroppeEstrazioni,        // more than 9,999 draws
    DataNonValida,           // a row whose date does not read as a date
    IndiceInizialeNonValido, // EstrazioneIniziale below 1
    ErroreDatabase,
};

struct RisultatoCaricamento
{
    EsitoCaricamento esito = EsitoCaricamento::Riuscito;
    int estrazioni = 0;
    std::string dettaglio; // what was found wrong, which causaCaricamento puts in words
    bool riuscito() const { return esito == EsitoCaricamento::Riuscito; }
};

// The cause of a failed load in the words the user reads, naming what was
// wrong: the missing table, the empty archive, the row with a bad date...
std::string causaCaricamento(const RisultatoCaricamento &risultato);

// Reads every row of EstrazioniLotto in date order into `store`: dates, the
// numbers of every wheel by fixed positions, month and year ordinals, and the
// index list from `estrazioneIniziale` to the newest draw. The store is filled
// only when the whole load succeeds; after a failure it is left as it was.
// `progress(value, maximum)` is called once per row.
RisultatoCaricamento CaricaArchivio(db::Database &databaseArchivio, int estrazioneIniziale,
                                    ArchivioEstrazioni &archivio,
                                    const std::function<void(int, int)> &avanzamento = {});

} // namespace core
