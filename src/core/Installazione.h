#pragma once

#include <filesystem>
#include <string>

namespace core {

// Where this installation keeps its files and the password of its databases.
// The program folder is the executable's folder unless VORDANETTO_CARTELLA
// names another; the password comes from VORDANETTO_DB_PASSWORD or, when that
// is not set, from key Password of section [Database] of "vordanetto.ini" in
// the program folder. Empty means plain SQLite files.
struct Installazione
{
    std::filesystem::path cartella;
    std::string password;

    static Installazione rileva(const std::filesystem::path &cartellaEseguibile);
    // The installation of a folder named outright (the installer's argument):
    // the password as above, the ini file read from that folder.
    static Installazione diCartella(const std::filesystem::path &cartella);

    std::filesystem::path file(const std::string &nome) const { return cartella / nome; }
};

inline constexpr const char *NomeDatabaseProgramma = "DbVordanetto2027.mdb";
inline constexpr const char *NomeFileHelp = "HelpVordanetto2027.html";
inline constexpr const char *NomePercorsoDatabase = "PercorsoDatabase.txt";
inline constexpr const char *NomeFileIni = "vordanetto.ini";

// The value of `key` in `[section]` of an ini text; empty when absent.
std::string valoreIni(const std::string &testoIni, const std::string &sezione,
                      const std::string &chiave);

// What the installer found under the program database's name.
enum class EsitoDatabaseProgramma {
    Creato,     // nothing: the database was made
    Completato, // a database without the settings table (empty, or left by a killed run): added
    Pronto,     // the settings table with its fields and index: left alone
};

// Makes sure the program database at `path` is one the program opens. A new
// database is made in a scratch file beside `path` and takes its name only
// when complete, so that a killed run never leaves a half-made database under
// that name; a database without the settings table gets it, with its keys, in
// one transaction. Throws db::DbError, naming the file and the cause, when the
// file does not read as a database with this password, or its settings table
// lacks a field or the index: such a file is left untouched. The file
// system's failures throw std::filesystem::filesystem_error.
EsitoDatabaseProgramma PreparaDatabaseProgramma(const std::filesystem::path &percorso,
                                                const std::string &password);

} // namespace core
