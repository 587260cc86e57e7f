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

std::string trimmed(const std::string &s)
{
    const auto begin = s.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos)
        return {};
    const auto end = s.find_last_not_of(" \t\r\n");
    return s.substr(begin, end - begin + 1);
}

} // namespace

std::string valoreIni(const std::string &iniText, const std::string &section,
                      const std::string &key)
{
    std::istringstream lines(iniText);
    std::string line;
    std::string current;
    while (std::getline(lines, line)) {
        line = trimmed(line);
        if (line.empty() || line[0] == ';' || line[0] == '#')
            continue;
        if (line.front() == '[' && line.back() == ']') {
            current = trimmed(line.substr(1, line.size() - 2));
            continue;
        }
        const auto equals = line.find('=');
        if (equals != std::string::npos && current == section &&
            trimmed(line.substr(0, equals)) == key)
            return trimmed(line.substr(equals + 1));
    }
    return {};
}

Installazione Installazione::rileva(const std::filesystem::path &executableFolder)
{
    const char *folder = std::getenv("VORDANETTO_CARTELLA");
    return diCartella((folder && *folder) ? std::filesystem::path(folder) : executableFolder);
}

Installazione Installazione::diCartella(const std::filesystem::path &cartella)
{
    Installazione result;
    result.cartella = cartella;
    if (const char *password = std::getenv("VORDANETTO_DB_PASSWORD")) {
        result.password = password;
    } else {
        std::ifstream ini(result.file(NomeFileIni));
        std::stringstream text;
        text << ini.rdbuf();
        result.password = valoreIni(text.str(), "Database", "Password");
    }
    return result;
}

namespace {

// The files SQLite keeps beside a database: a journal of a file that is gone
// would be rolled into the new file of that name at its first open.
void removeSideFiles(const std::filesystem::path &path)
{
    std::error_code ignored;
    for (const char *suffix : {"-journal", "-wal", "-shm"})
        std::filesystem::remove(path.string() + suffix, ignored);
}

void removeWithJournal(const std::filesystem::path &path)
{
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    removeSideFiles(path);
}

EsitoDatabaseProgramma creaDatabaseProgramma(const std::filesystem::path &path,
                                             const std::string &password)
{
    const std::filesystem::path scratch =
        path.string() + ".installazione-" + std::to_string(static_cast<long>(::getpid()));
    removeWithJournal(scratch);
    try {
        {
            db::Database database =
                db::Database::open(scratch.string(), password, db::Database::Mode::ReadWriteCreate);
            CreaTabellaParametri(database);
        } // closed, so that the file is whole before it takes its name
        removeSideFiles(path);
        std::filesystem::rename(scratch, path);
    } catch (...) {
        removeWithJournal(scratch);
        throw;
    }
    return EsitoDatabaseProgramma::Creato;
}

} // namespace

EsitoDatabaseProgramma PreparaDatabaseProgramma(const std::filesystem::path &path,
                                                const std::string &password)
{
    if (!std::filesystem::exists(path))
        return creaDatabaseProgramma(path, password);
    db::Database database =
        db::Database::open(path.string(), password, db::Database::Mode::ReadWrite);
    if (!database.hasTable("ParametriProgramma")) {
        CreaTabellaParametri(database);
        return EsitoDatabaseProgramma::Completato;
    }
    ParametriProgramma check(database); // throws, saying what is missing
    return EsitoDatabaseProgramma::Pronto;
}

} // namespace core
