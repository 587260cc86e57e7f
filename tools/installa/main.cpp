// Prepares a program folder: makes sure the program database holds its
// settings table (creating or completing it), copies the help file beside it,
// writes a "vordanetto.ini" with its keys empty when the folder has none,
// and with --archivio records the archive database to open at start-up.
// With --testo it gives the folder an archive built from an archive text file,
// but only when the folder has no archive in use: an archive in use holds the
// user's own edits and updates, so it is kept and described in one line.
// --ricrea builds it anyway, after keeping the former archive in a copy named
// with the date and time. Exit 0 when the folder is ready, 1 when it cannot be
// made ready (the message says why), 2 on a usage error.
#include "archive/ArchiveDatabase.h"
#include "archive/ArchiveRecovery.h"
#include "archive/FailureText.h"
#include "core/BloccoCartella.h"
#include "core/IniPredefinito.h"
#include "core/Installazione.h"
#include "core/ParametriProgramma.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"

#include <filesystem>
#include <functional>
#include <iostream>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char *Uso = "uso: installa-vordanetto CARTELLA [--archivio ARCHIVIO.mdb]\n"
                            "     installa-vordanetto CARTELLA --testo TESTO.txt [--ricrea]\n";
constexpr const char *NomeArchivio = "ArchivioLotto.mdb";

struct Richiesta
{
    fs::path cartella;
    std::optional<fs::path> archivio; // --archivio
    std::optional<fs::path> testo;    // --testo
    bool ricrea = false;
};

std::optional<Richiesta> leggiArgomenti(const std::vector<std::string> &argomenti)
{
    if (argomenti.empty() || argomenti[0].empty() || argomenti[0][0] == '-')
        return std::nullopt;
    Richiesta richiesta{argomenti[0], {}, {}, false};
    for (std::size_t i = 1; i < argomenti.size(); ++i) {
        const bool haValore = i + 1 < argomenti.size();
        if (argomenti[i] == "--archivio" && haValore && !richiesta.archivio)
            richiesta.archivio = argomenti[++i];
        else if (argomenti[i] == "--testo" && haValore && !richiesta.testo)
            richiesta.testo = argomenti[++i];
        else if (argomenti[i] == "--ricrea")
            richiesta.ricrea = true;
        else
            return std::nullopt;
    }
    if ((richiesta.archivio && richiesta.testo) || (richiesta.ricrea && !richiesta.testo))
        return std::nullopt;
    return richiesta;
}

// An archive opened as the program opens it, read-write, so that a write cut
// short by a crash is rolled back from its journal: what it holds, or why it
// cannot be used.
struct Lettura
{
    int estrazioni = -1;        // -1: it could not be read
    std::string testo;          // "7359 estrazioni, l'ultima del 30/12/2026", or the cause
    bool ricostruibile = false; // what the file holds is the fault: a rebuild mends it
};

Lettura leggiArchivio(const fs::path &percorso, const std::string &password)
{
    Lettura lettura;
    try {
        core::db::Database database = archive::ArchiveRecovery::openRecovered(percorso, password);
        const archive::ArchiveDatabase::Contents contenuto =
            archive::ArchiveDatabase::contents(database);
        lettura.estrazioni = contenuto.draws;
        if (contenuto.draws == 0)
            lettura.testo = "nessuna estrazione";
        else
            lettura.testo = std::to_string(contenuto.draws) +
                            (contenuto.draws == 1 ? " estrazione, l'ultima del "
                                                  : " estrazioni, l'ultima del ") +
                            contenuto.newest;
    } catch (const core::db::DbError &errore) {
        lettura.ricostruibile = archive::ArchiveRecovery::rebuildMends(errore);
        lettura.testo = std::string(lettura.ricostruibile ? "non si legge come archivio: "
                                                          : "non si può aprire: ") +
                        errore.what();
    } catch (const std::exception &errore) {
        lettura.ricostruibile = true;
        lettura.testo = std::string("non si legge come archivio: ") + errore.what();
    }
    return lettura;
}

bool stessoFile(const fs::path &a, const fs::path &b)
{
    std::error_code errore;
    return fs::equivalent(a, b, errore) && !errore;
}

void registraArchivio(const fs::path &databaseProgramma, const std::string &password,
                      const fs::path &percorso)
{
    core::db::Database database = core::db::Database::open(databaseProgramma.string(), password,
                                                           core::db::Database::Mode::ReadWrite);
    core::ParametriProgramma parametri(database);
    if (!parametri.scrivi("PercorsoArchivio", fs::absolute(percorso).string()))
        throw core::db::DbError("La chiave PercorsoArchivio manca in " +
                                databaseProgramma.string());
}

// The archive the settings point at, there or not; nothing when none is set.
std::optional<fs::path> archivioRegistrato(const fs::path &databaseProgramma,
                                           const std::string &password)
{
    core::db::Database database = core::db::Database::open(databaseProgramma.string(), password,
                                                           core::db::Database::Mode::ReadOnly);
    core::ParametriProgramma parametri(database);
    const std::optional<std::string> registrato = parametri.leggi("PercorsoArchivio");
    if (!registrato || registrato->empty())
        return std::nullopt;
    return fs::path(*registrato);
}

// The recorded archive when it is there.
std::optional<fs::path> archivioInUso(const std::optional<fs::path> &registrato)
{
    std::error_code errore;
    if (!registrato || !fs::exists(*registrato, errore))
        return std::nullopt;
    return registrato;
}

// An archive the user chose in place of the folder's own, now missing (moved,
// on a disk not mounted): the setting stays the user's to change. Without
// --ricrea nothing is built or put back in use over it; with it, the line says
// that the folder's archive takes its place. False when the preparation stops.
bool archivioSceltoTrovato(const Richiesta &richiesta, const core::Installazione &installazione,
                           const std::optional<fs::path> &registrato)
{
    std::error_code errore;
    if (!registrato || fs::exists(*registrato, errore) || errore ||
        registrato->lexically_normal() ==
            fs::absolute(installazione.file(NomeArchivio)).lexically_normal())
        return true;
    const std::string mancante =
        "L'archivio scelto, " + registrato->string() + ", non è stato trovato";
    if (richiesta.ricrea) {
        std::cout << mancante
                  << ": al suo posto sarà in uso l'archivio della cartella, costruito da "
                  << richiesta.testo->string() << ".\n";
        return true;
    }
    std::cerr << mancante
              << " (spostato, o su un disco non collegato): resta l'archivio scelto, e nessun "
                 "archivio è stato costruito o rimesso in uso. Ricollegarlo, oppure sceglierne un "
                 "altro con SELEZIONE ARCHIVIO avviando il programma senza il file di testo, "
                 "oppure costruire quello della cartella da "
              << richiesta.testo->string() << " aggiungendo --ricrea.\n";
    return false;
}

// The archive from the text, under the rule that no archive holding draws is
// replaced unless the user asked for it with --ricrea, and then a copy stays.
int archivioDaTesto(const Richiesta &richiesta, const core::Installazione &installazione,
                    const fs::path &databaseProgramma, const std::optional<fs::path> &registrato,
                    const std::function<bool()> &rifiutaSeAperto)
{
    const std::string &password = installazione.password;
    const std::string ricostruzione = "Per ricostruirlo da " + richiesta.testo->string() +
                                      " aggiungere --ricrea: il precedente resterà in una copia.";
    const std::optional<fs::path> inUso = archivioInUso(registrato);
    if (inUso && !richiesta.ricrea) {
        const Lettura trovato = leggiArchivio(*inUso, password);
        std::cout << "Archivio in uso mantenuto: " << inUso->string() << " (" << trovato.testo
                  << ")."
                  << (trovato.estrazioni >= 0 || trovato.ricostruibile ? " " + ricostruzione : "")
                  << "\n";
        return 0;
    }
    const fs::path destinazione = fs::absolute(installazione.file(NomeArchivio));
    std::error_code errore;
    if (!richiesta.ricrea && fs::exists(destinazione, errore)) {
        // An archive of the folder that nothing points at any more: its draws
        // are still the user's, so it is put back in use rather than rebuilt.
        const Lettura trovato = leggiArchivio(destinazione, password);
        if (trovato.estrazioni > 0) {
            if (rifiutaSeAperto())
                return 1;
            registraArchivio(databaseProgramma, password, destinazione);
            std::cout << "Archivio rimesso in uso: " << destinazione.string() << " ("
                      << trovato.testo << "). " << ricostruzione << "\n";
            return 0;
        }
        if (fs::file_size(destinazione, errore) > 0 && !errore) {
            std::cerr << destinazione.string() << ": " << trovato.testo
                      << "; nessun file è stato toccato."
                      << (trovato.ricostruibile ? " " + ricostruzione : "") << "\n";
            return 1;
        }
    }

    if (rifiutaSeAperto())
        return 1;
    const archive::ArchiveTextFile::Result letto =
        archive::ArchiveDatabase::readTextFile(*richiesta.testo);
    if (!letto.ok()) {
        std::cerr << richiesta.testo->string() << ": " << letto.error->message() << "\n";
        return 1;
    }
    const auto precedente = archive::ArchiveDatabase::create(
        destinazione, password, letto.draws, archive::ArchiveDatabase::Overwrite::KeepingCopy);
    registraArchivio(databaseProgramma, password, destinazione);
    std::cout << "Archivio costruito da " << richiesta.testo->string() << ": "
              << destinazione.string() << " (" << leggiArchivio(destinazione, password).testo
              << ")";
    if (precedente && precedente->unreadable.empty())
        std::cout << "; quello di prima è conservato in " << precedente->copy.string();
    else if (precedente)
        std::cout << "; quello di prima non si apriva (" << precedente->unreadable
                  << ") ed è stato spostato così com'era in " << precedente->copy.string();
    if (inUso && !stessoFile(*inUso, destinazione))
        std::cout << "; l'archivio in uso prima, " << inUso->string() << ", resta com'era";
    std::cout << ".\n";
    return 0;
}

int prepara(const Richiesta &richiesta, const fs::path &cartellaProgramma)
{
    const fs::path &cartella = richiesta.cartella;
    fs::create_directories(cartella);
    // A program open on the folder would go on saving into what is replaced
    // here: nothing is written while it is open. Keeping the archive in use
    // writes nothing, so that still goes ahead.
    const core::BloccoCartella blocco = core::BloccoCartella::prendi(cartella);
    if (blocco.esito() == core::BloccoCartella::Esito::NonDisponibile) {
        std::cerr << core::testoBloccoNonDisponibile(cartella, blocco.causa()) << "\n";
        return 1;
    }
    const auto rifiutaSeAperto = [&] {
        if (blocco.esito() != core::BloccoCartella::Esito::GiaAperto)
            return false;
        std::cerr << core::testoCartellaGiaAperta(cartella)
                  << " Chiuderlo prima di cambiarne l'archivio: nessun file è stato toccato.\n";
        return true;
    };
    if (richiesta.archivio && rifiutaSeAperto())
        return 1;
    // A run killed while it built or copied an archive leaves its scratch file.
    archive::ArchiveRecovery::removeLeftovers(cartella / NomeArchivio);
    const core::Installazione installazione = core::Installazione::diCartella(cartella);

    const fs::path guida = cartellaProgramma / core::NomeFileHelp;
    if (fs::exists(guida) && !fs::exists(cartella / core::NomeFileHelp))
        fs::copy_file(guida, cartella / core::NomeFileHelp);

    // A folder that cannot be written is still opened to look at the draws.
    if (blocco.esito() != core::BloccoCartella::Esito::SolaLettura &&
        core::creaIniPredefinito(cartella))
        std::cout << "Creato " << installazione.file(core::NomeFileIni).string() << "\n";

    const fs::path databaseProgramma = installazione.file(core::NomeDatabaseProgramma);
    switch (core::PreparaDatabaseProgramma(databaseProgramma, installazione.password)) {
    case core::EsitoDatabaseProgramma::Creato:
        std::cout << "Creato " << databaseProgramma.string() << "\n";
        break;
    case core::EsitoDatabaseProgramma::Completato:
        std::cout << "Completato " << databaseProgramma.string()
                  << ": aggiunta la tabella ParametriProgramma\n";
        break;
    case core::EsitoDatabaseProgramma::Pronto:
        break;
    }
    if (richiesta.archivio)
        registraArchivio(databaseProgramma, installazione.password, *richiesta.archivio);
    if (!richiesta.testo)
        return 0;
    const std::optional<fs::path> registrato =
        archivioRegistrato(databaseProgramma, installazione.password);
    if (!archivioSceltoTrovato(richiesta, installazione, registrato))
        return 1;
    return archivioDaTesto(richiesta, installazione, databaseProgramma, registrato,
                           rifiutaSeAperto);
}

// In a folder that cannot be written into every step fails on whatever file
// it meets first: the folder is the cause to name.
int fallito(const Richiesta &richiesta, const std::string &messaggio)
{
    if (archive::ArchiveRecovery::folderReadOnly(richiesta.cartella / NomeArchivio))
        std::cerr << fs::absolute(richiesta.cartella).string()
                  << ": la cartella è di sola lettura, non vi si può scrivere nulla.\n";
    else
        std::cerr << messaggio << "\n";
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    const std::vector<std::string> argomenti(argv + 1, argv + argc);
    if (argomenti.size() == 1 && (argomenti[0] == "--help" || argomenti[0] == "-h")) {
        std::cout << Uso;
        return 0;
    }
    const std::optional<Richiesta> richiesta = leggiArgomenti(argomenti);
    if (!richiesta) {
        std::cerr << Uso;
        return 2;
    }
    try {
        return prepara(*richiesta, fs::absolute(fs::path(argv[0])).parent_path());
    } catch (const core::db::DbError &errore) {
        return fallito(*richiesta, errore.what());
    } catch (const fs::filesystem_error &errore) {
        return fallito(*richiesta,
                       errore.path1().string() + ": " + archive::systemCause(errore.code()));
    } catch (const std::bad_alloc &) {
        return fallito(*richiesta, "memoria esaurita");
    } catch (const std::exception &errore) {
        return fallito(*richiesta, errore.what());
    }
    return 1;
}
