// Prepares a program folder: creates the program database with its settings
// when it is missing, copies the help file beside it, and with --archivio
// records the archive database to open at start-up.
#include "core/Installazione.h"
#include "core/ParametriProgramma.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"

#include <filesystem>
#include <iostream>
#include <string>

namespace fs = std::filesystem;

int main(int argc, char **argv)
{
    if (argc != 2 && !(argc == 4 && std::string(argv[2]) == "--archivio")) {
        std::cerr << "uso: installa-vordanetto CARTELLA [--archivio ARCHIVIO.mdb]\n";
        return 2;
    }
    const fs::path folder = argv[1];
    const fs::path here = fs::absolute(fs::path(argv[0])).parent_path();
    try {
        fs::create_directories(folder);
        Installazione installation = Installazione::rileva(folder);
        installation.cartella = folder;

        const fs::path help = here / NomeFileHelp;
        if (fs::exists(help) && !fs::exists(folder / NomeFileHelp))
            fs::copy_file(help, folder / NomeFileHelp);

        const fs::path programDb = installation.file(NomeDatabaseProgramma);
        const bool created = !fs::exists(programDb);
        db::Database database = db::Database::open(programDb.string(), installation.password,
                                                   db::Database::Mode::ReadWriteCreate);
        if (created) {
            CreaTabellaParametri(database);
            std::cout << "Creato " << programDb.string() << "\n";
        }
        if (argc == 4) {
            ParametriProgramma settings(database);
            if (!settings.scrivi("PercorsoArchivio", fs::absolute(argv[3]).string())) {
                std::cerr << "La chiave PercorsoArchivio manca in " << programDb.string() << "\n";
                return 1;
            }
        }
    } catch (const db::DbError &error) {
        std::cerr << error.what() << "\n";
        return 1;
    } catch (const fs::filesystem_error &error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
    return 0;
}
