// Builds an archive database from an archive text file, after checking every
// line of it. With --sovrascrivi it replaces an existing archive, whose former
// content stays in a copy beside it named with the date and time (the tool
// says where). The database password comes from VORDANETTO_DB_PASSWORD (empty:
// a plain SQLite file). Exit 0 when written, 1 on a bad file or a failed
// write (nothing is then written), 2 on a usage error. Every message is in
// Italian and names the file it is about.
#include "archive/ArchiveDatabase.h"
#include "archive/ArchiveTextFile.h"

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <new>
#include <string>
#include <vector>

namespace {

int uso()
{
    std::cerr << "uso: crea-archivio [--sovrascrivi] TESTO.txt ARCHIVIO.mdb\n";
    return 2;
}

int rifiuta(const std::string &nomeFile, const std::string &causa)
{
    std::cerr << nomeFile << ": " << causa << "\n";
    return 1;
}

// The same file under two names (another spelling, a link) would have the
// archive written over its own source.
bool stessoFile(const std::string &a, const std::string &b)
{
    std::error_code errore;
    return std::filesystem::equivalent(a, b, errore) && !errore;
}

} // namespace

int main(int argc, char **argv)
{
    std::vector<std::string> nomiFile;
    bool sovrascrivi = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argomento = argv[i];
        if (argomento == "--sovrascrivi")
            sovrascrivi = true;
        else if (argomento.size() > 1 && argomento[0] == '-')
            return uso();
        else
            nomiFile.push_back(argomento);
    }
    if (nomiFile.size() != 2)
        return uso();
    const std::string &testo = nomiFile[0];
    const std::string &archivio = nomiFile[1];

    if (stessoFile(testo, archivio))
        return rifiuta(archivio, "è lo stesso file del testo " + testo +
                                     ": l'archivio lo sostituirebbe; nessun file è stato toccato");
    try {
        const archive::ArchiveTextFile::Result letto =
            archive::ArchiveDatabase::readTextFile(testo);
        if (!letto.ok())
            return rifiuta(testo, letto.error->message());
        const auto quante = letto.draws.size();

        const char *password = std::getenv("VORDANETTO_DB_PASSWORD");
        const auto precedente = archive::ArchiveDatabase::create(
            archivio, password ? password : "", letto.draws,
            sovrascrivi ? archive::ArchiveDatabase::Overwrite::KeepingCopy
                        : archive::ArchiveDatabase::Overwrite::No);
        std::cout << quante << " estrazioni scritte in " << archivio << "\n";
        if (precedente && precedente->unreadable.empty())
            std::cout << "l'archivio di prima è conservato in " << precedente->copy.string()
                      << "\n";
        else if (precedente)
            std::cout << "l'archivio di prima non si apriva (" << precedente->unreadable
                      << ") ed è stato spostato così com'era in " << precedente->copy.string()
                      << "\n";
    } catch (const std::bad_alloc &) {
        return rifiuta(testo, "memoria esaurita");
    } catch (const std::exception &errore) {
        std::cerr << errore.what() << "\n";
        return 1;
    }
    return 0;
}
