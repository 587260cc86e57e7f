/*
 * Opens the program database, then the archive whose path its settings record, and reads the
 * start-up settings into the shared state. apriProgramma comes first, since the two settings
 * readers work on what it opens there; apriArchivio can also be called alone to change archive.
 * Database errors do not leave these functions as exceptions: they come back as texts, as an empty
 * result or as a closed table.
 */
#include "core/AvvioProgramma.h"

#include "core/Installazione.h"
#include "core/SharedState.h"
#include "core/TabellaEstrazioni.h"
#include "core/db/DbError.h"
#include "core/db/Statement.h"

#include <limits>

namespace core {

EsitoApertura apriProgramma(SharedState &stato, const Installazione &installazione)
{
    EsitoApertura esito;
    try {
        // The settings table is built on the database, so it goes before the database is replaced.
        stato.RsParametri.reset();
        stato.databaseProgramma.emplace(
            db::Database::open(installazione.file(NomeDatabaseProgramma).string(),
                               installazione.password, db::Database::Mode::ReadWrite));
        stato.RsParametri.emplace(*stato.databaseProgramma);
        InizializzaTabelle(stato.tabelle);
        // An absent key leaves the path already in the state, and the test for a first start below
        // looks at that path.
        if (const auto percorso = stato.RsParametri->leggi("PercorsoArchivio"))
            stato.PercorsoArchivioCorrente = *percorso;
    } catch (const db::DbError &errore) {
        stato.RsParametri.reset();
        stato.databaseProgramma.reset();
        esito.erroreProgramma = errore.what();
        return esito;
    }
    if (stato.PercorsoArchivioCorrente.empty())
        esito.primoAvvio = true;
    else
        esito.erroreArchivio = apriArchivio(stato, installazione, stato.PercorsoArchivioCorrente);
    return esito;
}

std::optional<std::string> apriArchivio(SharedState &stato, const Installazione &installazione,
                                        const std::string &percorso)
{
    try {
        // Opened into a local first: if this throws, the former archive is still open and in use.
        db::Database databaseArchivio =
            db::Database::open(percorso, installazione.password, db::Database::Mode::ReadWrite);
        stato.chiudiArchivio();
        stato.databaseArchivio.emplace(std::move(databaseArchivio));
    } catch (const db::DbError &errore) {
        return std::string(errore.what());
    }
    try {
        stato.RsEstrazioni.emplace(*stato.databaseArchivio, std::string(TabellaEstrazioni::Nome));
    } catch (const db::DbError &) {
        // Not reported as a failure: the archive stays open and only the keyed table is left
        // empty.
        stato.RsEstrazioni.reset();
    }
    return std::nullopt;
}

std::vector<RigaParametro> leggiImpostazioni(SharedState &stato)
{
    std::vector<RigaParametro> righe;
    if (!stato.databaseProgramma)
        return righe;
    try {
        db::Statement query = stato.databaseProgramma->prepare(
            "SELECT ParametriProgramma.Parametro, ParametriProgramma.Valore1, "
            "ParametriProgramma.Valore2 From ParametriProgramma ORDER BY "
            "ParametriProgramma.Parametro");
        while (query.step())
            righe.push_back({query.columnText(0), query.columnText(1), query.columnText(2)});
    } catch (const db::DbError &) {
        // An error halfway drops the rows already read, and returns before the site address is
        // touched.
        return {};
    }
    // Exact key, case included: this is how the start-up has always read it.
    for (const RigaParametro &riga : righe)
        if (riga[0] == "IndirizzoInternet")
            stato.IndirizzoSito = riga[1];
    return righe;
}

std::optional<std::string> leggiEstrazioneIniziale(SharedState &stato)
{
    try {
        // Presence is tested apart from the value, so that an absent key is no anomaly while a key
        // without a number is one.
        if (!stato.RsParametri || !stato.RsParametri->leggi("EstrazioneIniziale"))
            return std::nullopt;
        const auto valore = stato.RsParametri->leggiNumero("EstrazioneIniziale");
        if (!valore)
            return std::string("Il parametro EstrazioneIniziale non ha valore.");
        // Checked before the cast, which would otherwise change the value: 40000 is refused, 32767
        // passes.
        if (*valore < std::numeric_limits<std::int16_t>::min() ||
            *valore > std::numeric_limits<std::int16_t>::max())
            return std::string("Il parametro EstrazioneIniziale è fuori limite.");
        stato.ValoreEstrazioneIniziale = static_cast<std::int16_t>(*valore);
    } catch (const db::DbError &errore) {
        return std::string(errore.what());
    }
    return std::nullopt;
}

} // namespace core
