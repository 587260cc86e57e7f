/*
 * Reads the draws table of an archive database into a draw store and puts failures into words.
 * CaricaArchivio checks the table, the row count and the starting index before it reads a row,
 * then fills a separate store and moves it over the caller's only when every row has been
 * accepted. A failure therefore leaves the caller's store as it was. causaCaricamento turns the
 * result into the text for the user.
 */
#include "core/CaricamentoArchivio.h"

#include "core/ArchivioEstrazioni.h"
#include "core/DataEstrazione.h"
#include "core/LeggiRuota.h"
#include "core/TabellaEstrazioni.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Statement.h"

#include <array>
#include <memory>
#include <vector>

namespace core {

namespace {

// The date field and the wheel fields are looked up separately; both must be there, since the load
// reads them all.
bool haCampiArchivio(const db::Database &databaseArchivio)
{
    static constexpr std::array<std::string_view, 1> Data = {TabellaEstrazioni::CampoData};
    return databaseArchivio.hasColumns(TabellaEstrazioni::Nome, Data) &&
           databaseArchivio.hasColumns(TabellaEstrazioni::Nome, TabellaEstrazioni::CampiRuote);
}

// A failed load reports 0 draws, even when some rows had already been read.
RisultatoCaricamento fallimento(EsitoCaricamento esito, std::string dettaglio)
{
    return RisultatoCaricamento{esito, 0, std::move(dettaglio)};
}

} // namespace

std::string causaCaricamento(const RisultatoCaricamento &risultato)
{
    switch (risultato.esito) {
    case EsitoCaricamento::Riuscito:
        return {};
    // This case and the next two have fixed texts and ignore the detail; the later ones show it,
    // as only it tells which row, value or database error was met.
    case EsitoCaricamento::TabellaMancante:
        return "il file non contiene la tabella EstrazioniLotto con i campi DataEstrazione e "
               "delle undici ruote";
    case EsitoCaricamento::ArchivioVuoto:
        return "la tabella EstrazioniLotto non contiene estrazioni";
    case EsitoCaricamento::TroppeEstrazioni:
        return "l'archivio contiene più di 9999 estrazioni, il massimo che il programma carica";
    case EsitoCaricamento::DataNonValida:
        return "data non valida (" + risultato.dettaglio + ")";
    case EsitoCaricamento::IndiceInizialeNonValido:
        return "il parametro EstrazioneIniziale del database del programma non è valido (" +
               risultato.dettaglio + ")";
    case EsitoCaricamento::ErroreDatabase:
        return risultato.dettaglio;
    }
    // Reached only by a value outside the enumeration, as every case above returns.
    return risultato.dettaglio;
}

RisultatoCaricamento CaricaArchivio(db::Database &databaseArchivio, int estrazioneIniziale,
                                    ArchivioEstrazioni &archivio,
                                    const std::function<void(int, int)> &avanzamento)
{
    try {
        if (!haCampiArchivio(databaseArchivio))
            return fallimento(EsitoCaricamento::TabellaMancante,
                              "EstrazioniLotto o i suoi campi mancano");

        // Count first: the progress bar's maximum is the number of rows plus one.
        db::Statement quante = databaseArchivio.prepare("SELECT COUNT(*) FROM " +
                                                        std::string(TabellaEstrazioni::Nome));
        quante.step();
        const auto righe = static_cast<int>(quante.columnInt(0));
        if (righe == 0)
            return fallimento(EsitoCaricamento::ArchivioVuoto, "nessuna estrazione");
        // Refused on the count alone, before the store is allocated.
        if (righe > ArchivioEstrazioni::MaxEstrazioni)
            return fallimento(EsitoCaricamento::TroppeEstrazioni,
                              std::to_string(righe) + " estrazioni, oltre 9999");
        if (estrazioneIniziale < 1)
            return fallimento(EsitoCaricamento::IndiceInizialeNonValido,
                              std::to_string(estrazioneIniziale));

        // Built on the heap and apart from archivio, so that each early return below simply
        // discards it.
        auto caricate = std::make_unique<ArchivioEstrazioni>();
        db::Statement query = databaseArchivio.prepare(TabellaEstrazioni::letturaEstrazioni());
        int d = 0;
        while (query.step()) {
            ++d;
            // Called before the row is checked: with 100 rows it gets (1, 101) up to (100, 101),
            // so the loop itself never reaches the maximum.
            if (avanzamento)
                avanzamento(d, righe + 1);
            // Repeated for each row because setData and setNumero do not check their index, and
            // the earlier count came from another query.
            if (d > ArchivioEstrazioni::MaxEstrazioni)
                return fallimento(EsitoCaricamento::TroppeEstrazioni, "oltre 9999 estrazioni");
            const std::string memorizzate = query.columnText(0);
            const auto data = leggiDataIso(memorizzate);
            if (!data)
                return fallimento(EsitoCaricamento::DataNonValida,
                                  "riga " + std::to_string(d) + ": data '" + memorizzate + "'");
            caricate->setData(d, data->testo());
            for (int w = 0; w < ArchivioEstrazioni::Ruote; ++w) {
                // Column 0 is the date, so wheels 0 to 10 are in columns 1 to 11.
                const auto numeri = leggiRuota(query.columnText(1 + w));
                for (int p = 1; p <= ArchivioEstrazioni::Posizioni; ++p)
                    caricate->setNumero(d, w, p, numeri[static_cast<std::size_t>(p - 1)]);
            }
        }
        // The count was above zero, but the reading query may still give no row.
        if (d == 0)
            return fallimento(EsitoCaricamento::ArchivioVuoto, "nessuna estrazione");
        // The count must be set before the index list, which runs up to it. A starting index above
        // d gives an empty list and the load still succeeds.
        caricate->chiudiCaricamento(d);
        caricate->costruisciIndici(estrazioneIniziale);
        archivio = std::move(*caricate);
        return RisultatoCaricamento{EsitoCaricamento::Riuscito, d, {}};
    } catch (const db::DbError &errore) {
        return fallimento(EsitoCaricamento::ErroreDatabase, errore.what());
    }
}

} // namespace core
