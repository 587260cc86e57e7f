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

constexpr const char *Usage = "uso: installa-vordanetto CARTELLA [--archivio ARCHIVIO.mdb]\n"
                              "     installa-vordanetto CARTELLA --testo TESTO.txt [--ricrea]\n";
constexpr const char *NomeArchivio = "ArchivioLotto.mdb";

struct Richiesta
{
    fs::path cartella;
    std::optional<fs::path> archivio; // --archivio
    std::optional<fs::path> testo;    // --testo
    bool ricrea = false;
};

std::optional<Richiesta> leggiArgomenti(const std::vector<std::string> &args)
{
    if (args.empty() || args[0].empty() || args[0][0] == '-')
        return std::nullopt;
    Richiesta request{args[0], {}, {}, false};
    for (std::size_t i = 1; i < args.size(); ++i) {
        const bool hasValue = i + 1 < args.size();
        if (args[i] == "--archivio" && hasValue && !request.archivio)
            request.archivio = args[++i];
        else if (args[i] == "--testo" && hasValue && !request.testo)
            request.testo = args[++i];
        else if (args[i] == "--ricrea")
            request.ricrea = true;
        else
            return std::nullopt;
    }
    if ((request.archivio && request.testo) || (request.ricrea && !request.testo))
        return std::nullopt;
    return request;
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

Lettura leggiArchivio(const fs::path &path, const std::string &password)
{
    Lettura result;
    try {
        core::db::Database database = archive::ArchiveRecovery::openRecovered(path, password);
        const archive::ArchiveDatabase::Contents content =
            archive::ArchiveDatabase::contents(database);
        result.estrazioni = content.draws;
        if (content.draws == 0)
            result.testo = "nessuna estrazione";
        else
            result.testo =
                std::to_string(content.draws) +
                (content.draws == 1 ? " estrazione, l'ultima del " : " estrazioni, l'ultima del ") +
                content.newest;
    } catch (const core::db::DbError &error) {
        result.ricostruibile = archive::ArchiveRecovery::rebuildMends(error);
        result.testo = std::string(result.ricostruibile ? "non si legge come archivio: "
                                                        : "non si può aprire: ") +
                       error.what();
    } catch (const std::exception &error) {
        result.ricostruibile = true;
        result.testo = std::string("non si legge come archivio: ") + error.what();
    }
    return result;
}

bool stessoFile(const fs::path &a, const fs::path &b)
{
    std::error_code error;
    return fs::equivalent(a, b, error) && !error;
}

void registraArchivio(const fs::path &programDb, const std::string &password, const fs::path &path)
{
    core::db::Database database =
        core::db::Database::open(programDb.string(), password, core::db::Database::Mode::ReadWrite);
    core::ParametriProgramma settings(database);
    if (!settings.scrivi("PercorsoArchivio", fs::absolute(path).string()))
        throw core::db::DbError("La chiave PercorsoArchivio manca in " + programDb.string());
}

// The archive the settings point at, there or not; nothing when none is set.
std::optional<fs::path> archivioRegistrato(const fs::path &programDb, const std::string &password)
{
    core::db::Database database =
        core::db::Database::open(programDb.string(), password, core::db::Database::Mode::ReadOnly);
    core::ParametriProgramma settings(database);
    const std::optional<std::string> recorded = settings.leggi("PercorsoArchivio");
    if (!recorded || recorded->empty())
        return std::nullopt;
    return fs::path(*recorded);
}

std::optional<fs::path> archivioInUso(const fs::path &programDb, const std::string &password)
{
    const std::optional<fs::path> recorded = archivioRegistrato(programDb, password);
    std::error_code error;
    if (!recorded || !fs::exists(*recorded, error))
        return std::nullopt;
    return recorded;
}

// An archive the user chose in place of the folder's own, now missing (moved,
// on a disk not mounted): the setting stays the user's to change. Without
// --ricrea nothing is built or put back in use over it; with it, the line says
// that the folder's archive takes its place. False when the preparation stops.
bool archivioSceltoTrovato(const Richiesta &request, const core::Installazione &installation,
                           const fs::path &programDb)
{
    const std::optional<fs::path> recorded = archivioRegistrato(programDb, installation.password);
    std::error_code error;
    if (!recorded || fs::exists(*recorded, error) || error ||
        recorded->lexically_normal() ==
            fs::absolute(installation.file(NomeArchivio)).lexically_normal())
        return true;
    const std::string missing =
        "L'archivio scelto, " + recorded->string() + ", non è stato trovato";
    if (request.ricrea) {
        std::cout << missing
                  << ": al suo posto sarà in uso l'archivio della cartella, costruito da "
                  << request.testo->string() << ".\n";
        return true;
    }
    std::cerr << missing
              << " (spostato, o su un disco non collegato): resta l'archivio scelto, e nessun "
                 "archivio è stato costruito o rimesso in uso. Ricollegarlo, oppure sceglierne un "
                 "altro con SELEZIONE ARCHIVIO avviando il programma senza il file di testo, "
                 "oppure costruire quello della cartella da "
              << request.testo->string() << " aggiungendo --ricrea.\n";
    return false;
}

// The archive from the text, under the rule that no archive holding draws is
// replaced unless the user asked for it with --ricrea, and then a copy stays.
int archivioDaTesto(const Richiesta &request, const core::Installazione &installation,
                    const fs::path &programDb, const std::function<bool()> &refuseIfOpen)
{
    const std::string &password = installation.password;
    const std::string rebuild = "Per ricostruirlo da " + request.testo->string() +
                                " aggiungere --ricrea: il precedente resterà in una copia.";
    const std::optional<fs::path> inUse = archivioInUso(programDb, password);
    if (inUse && !request.ricrea) {
        const Lettura found = leggiArchivio(*inUse, password);
        std::cout << "Archivio in uso mantenuto: " << inUse->string() << " (" << found.testo << ")."
                  << (found.estrazioni >= 0 || found.ricostruibile ? " " + rebuild : "") << "\n";
        return 0;
    }
    const fs::path target = fs::absolute(installation.file(NomeArchivio));
    std::error_code error;
    if (!request.ricrea && fs::exists(target, error)) {
        // An archive of the folder that nothing points at any more: its draws
        // are still the user's, so it is put back in use rather than rebuilt.
        const Lettura found = leggiArchivio(target, password);
        if (found.estrazioni > 0) {
            if (refuseIfOpen())
                return 1;
            registraArchivio(programDb, password, target);
            std::cout << "Archivio rimesso in uso: " << target.string() << " (" << found.testo
                      << "). " << rebuild << "\n";
            return 0;
        }
        if (fs::file_size(target, error) > 0 && !error) {
            std::cerr << target.string() << ": " << found.testo << "; nessun file è stato toccato."
                      << (found.ricostruibile ? " " + rebuild : "") << "\n";
            return 1;
        }
    }

    if (refuseIfOpen())
        return 1;
    const archive::ArchiveTextFile::Result parsed =
        archive::ArchiveDatabase::readTextFile(*request.testo);
    if (!parsed.ok()) {
        std::cerr << request.testo->string() << ": " << parsed.error->message() << "\n";
        return 1;
    }
    const auto former = archive::ArchiveDatabase::create(
        target, password, parsed.draws, archive::ArchiveDatabase::Overwrite::KeepingCopy);
    registraArchivio(programDb, password, target);
    std::cout << "Archivio costruito da " << request.testo->string() << ": " << target.string()
              << " (" << leggiArchivio(target, password).testo << ")";
    if (former && former->unreadable.empty())
        std::cout << "; quello di prima è conservato in " << former->copy.string();
    else if (former)
        std::cout << "; quello di prima non si apriva (" << former->unreadable
                  << ") ed è stato spostato così com'era in " << former->copy.string();
    if (inUse && !stessoFile(*inUse, target))
        std::cout << "; l'archivio in uso prima, " << inUse->string() << ", resta com'era";
    std::cout << ".\n";
    return 0;
}

int prepare(const Richiesta &request, const fs::path &here)
{
    const fs::path &folder = request.cartella;
    fs::create_directories(folder);
    // A program open on the folder would go on saving into what is replaced
    // here: nothing is written while it is open. Keeping the archive in use
    // writes nothing, so that still goes ahead.
    const core::BloccoCartella hold = core::BloccoCartella::prendi(folder);
    if (hold.esito() == core::BloccoCartella::Esito::NonDisponibile) {
        std::cerr << core::testoBloccoNonDisponibile(folder, hold.causa()) << "\n";
        return 1;
    }
    const auto refuseIfOpen = [&] {
        if (hold.esito() != core::BloccoCartella::Esito::GiaAperto)
            return false;
        std::cerr << core::testoCartellaGiaAperta(folder)
                  << " Chiuderlo prima di cambiarne l'archivio: nessun file è stato toccato.\n";
        return true;
    };
    if (request.archivio && refuseIfOpen())
        return 1;
    // A run killed while it built or copied an archive leaves its scratch file.
    archive::ArchiveRecovery::removeLeftovers(folder / NomeArchivio);
    const core::Installazione installation = core::Installazione::diCartella(folder);

    const fs::path help = here / core::NomeFileHelp;
    if (fs::exists(help) && !fs::exists(folder / core::NomeFileHelp))
        fs::copy_file(help, folder / core::NomeFileHelp);

    // A folder that cannot be written is still opened to look at the draws.
    if (hold.esito() != core::BloccoCartella::Esito::SolaLettura &&
        core::creaIniPredefinito(folder))
        std::cout << "Creato " << installation.file(core::NomeFileIni).string() << "\n";

    const fs::path programDb = installation.file(core::NomeDatabaseProgramma);
    switch (core::PreparaDatabaseProgramma(programDb, installation.password)) {
    case core::EsitoDatabaseProgramma::Creato:
        std::cout << "Creato " << programDb.string() << "\n";
        break;
    case core::EsitoDatabaseProgramma::Completato:
        std::cout << "Completato " << programDb.string()
                  << ": aggiunta la tabella ParametriProgramma\n";
        break;
    case core::EsitoDatabaseProgramma::Pronto:
        break;
    }
    if (request.archivio)
        registraArchivio(programDb, installation.password, *request.archivio);
    if (request.testo && !archivioSceltoTrovato(request, installation, programDb))
        return 1;
    if (request.testo)
        return archivioDaTesto(request, installation, programDb, refuseIfOpen);
    return 0;
}

// In a folder that cannot be written into every step fails on whatever file
// it meets first: the folder is the cause to name.
int fallito(const Richiesta &request, const std::string &message)
{
    if (archive::ArchiveRecovery::folderReadOnly(request.cartella / NomeArchivio))
        std::cerr << fs::absolute(request.cartella).string()
                  << ": la cartella è di sola lettura, non vi si può scrivere nulla.\n";
    else
        std::cerr << message << "\n";
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::cout << Usage;
        return 0;
    }
    const std::optional<Richiesta> request = leggiArgomenti(args);
    if (!request) {
        std::cerr << Usage;
        return 2;
    }
    try {
        return prepare(*request, fs::absolute(fs::path(argv[0])).parent_path());
    } catch (const core::db::DbError &error) {
        return fallito(*request, error.what());
    } catch (const fs::filesystem_error &error) {
        return fallito(*request,
                       error.path1().string() + ": " + archive::systemCause(error.code()));
    } catch (const std::bad_alloc &) {
        return fallito(*request, "memoria esaurita");
    } catch (const std::exception &error) {
        return fallito(*request, error.what());
    }
    return 1;
}
