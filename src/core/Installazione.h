#pragma once

#include <filesystem>
#include <string>

// Where this installation keeps its files and the password of its databases.
// The program folder is the executable's folder unless VORDANETTO_CARTELLA
// names another; the password comes from VORDANETTO_DB_PASSWORD or, when that
// is not set, from key Password of section [Database] of "vordanetto.ini" in
// the program folder. Empty means plain SQLite files.
struct Installazione
{
    std::filesystem::path cartella;
    std::string password;

    static Installazione rileva(const std::filesystem::path &executableFolder);

    std::filesystem::path file(const std::string &name) const { return cartella / name; }
};

inline constexpr const char *NomeDatabaseProgramma = "DbVordanetto2027.mdb";
inline constexpr const char *NomeFileHelp = "HelpVordanetto2027.html";
inline constexpr const char *NomePercorsoDatabase = "PercorsoDatabase.txt";
inline constexpr const char *NomeFileIni = "vordanetto.ini";

// The value of `key` in `[section]` of an ini text; empty when absent.
std::string valoreIni(const std::string &iniText, const std::string &section,
                      const std::string &key);
