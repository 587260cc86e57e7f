#include "core/Installazione.h"

#include "core/ParametriProgramma.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace core {

namespace {

std::string ripulita(const std::string &t)
{
    const auto inizio = t.find_first_not_of(" \t\r\n");
    if (inizio == std::string::npos)
        return {};
    const auto fine = t.find_last_not_of(" \t\r\n");
    return t.substr(inizio, fine - inizio + 1);
}

} // namespace

std::string valoreIni(const std::string &testoIni, const std::string &sezione,
                      const std::string &chiave)
{
    std::istringstream righe(testoIni);
    std::string riga;
    std::string attuale;
    while (std::getline(righe, riga)) {
        riga = ripulita(riga);
        if (riga.empty() || riga[0] == ';' || riga[0] == '#')
            continue;
        if (riga.front() == '[' && riga.back() == ']') {
            attuale = ripulita(riga.substr(1, riga.size() - 2));
            continue;
        }
        const auto uguali = riga.find('=');
        if (uguali != std::string::npos && attuale == sezione &&
            ripulita(riga.substr(0, uguali)) == chiave)
            return ripulita(riga.substr(uguali + 1));
    }
    return {};
}

Installazione Installazione::rileva(const std::filesystem::path &cartellaEseguibile)
{
    const char *cartellaTrovata = std::getenv("VORDANETTO_CARTELLA");
    return diCartella((cartellaTrovata && *cartellaTrovata) ? std::filesystem::path(cartellaTrovata)
                                                            : cartellaEseguibile);
}

Installazione Installazione::diCartella(const std::filesystem::path &cartella)
{
    Installazione esito;
    esito.cartella = cartella;
    if (const char *password = std::getenv("VORDANETTO_DB_PASSWORD")) {
        esito.password = password;
    } else {
        std::ifstream ini(esito.file(NomeFileIni));
        std::stringstream testo;
        testo << ini.rdbuf();
        esito.password = valoreIni(testo.str(), "Database", "Password");
    }
    return esito;
}

namespace {

EsitoDatabaseProgramma creaDatabaseProgramma(const std::filesystem::path &percorso,
                                             const std::string &password)
{
    const std::filesystem::path provvisorio =
        percorso.string() + ".installazione-" + std::to_string(static_cast<long>(::getpid()));
    db::Database::removeWithSideFiles(provvisorio);
    try {
        {
            db::Database databaseProgramma = db::Database::open(
                provvisorio.string(), password, db::Database::Mode::ReadWriteCreate);
            CreaTabellaParametri(databaseProgramma);
        } // closed, so that the file is whole before it takes its name
        // A journal of a file that is gone would be rolled into the new one.
        db::Database::removeSideFiles(percorso);
        std::filesystem::rename(provvisorio, percorso);
    } catch (...) {
        db::Database::removeWithSideFiles(provvisorio);
        throw;
    }
    return EsitoDatabaseProgramma::Creato;
}

} // namespace

EsitoDatabaseProgramma PreparaDatabaseProgramma(const std::filesystem::path &percorso,
                                                const std::string &password)
{
    if (!std::filesystem::exists(percorso))
        return creaDatabaseProgramma(percorso, password);
    db::Database databaseProgramma =
        db::Database::open(percorso.string(), password, db::Database::Mode::ReadWrite);
    if (!databaseProgramma.hasTable("ParametriProgramma")) {
        CreaTabellaParametri(databaseProgramma);
        return EsitoDatabaseProgramma::Completato;
    }
    ParametriProgramma controllo(databaseProgramma); // throws, saying what is missing
    return EsitoDatabaseProgramma::Pronto;
}

} // namespace core
