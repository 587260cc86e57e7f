#include "core/TabellaEstrazioni.h"

namespace core {

namespace {

std::string quotato(std::string_view nome)
{
    return "\"" + std::string(nome) + "\"";
}

} // namespace

std::string TabellaEstrazioni::creazione()
{
    std::string sql = "CREATE TABLE " + std::string(Nome) + " (" + std::string(CampoData) +
                      " TEXT NOT NULL PRIMARY KEY CHECK (" + std::string(CampoData) +
                      " GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]')";
    for (const std::string_view nome : CampiRuote)
        sql += ", " + quotato(nome) + " TEXT";
    sql += ", " + std::string(CampoDataRegistrazione) + " TEXT, " +
           std::string(CampoOraRegistrazione) + " TEXT)";
    return sql;
}

std::string TabellaEstrazioni::campiRuote()
{
    std::string colonne;
    for (const std::string_view nome : CampiRuote)
        colonne += ", " + quotato(nome);
    return colonne;
}

std::string TabellaEstrazioni::letturaEstrazioni()
{
    // Every field named after its table, as the draws view has always read them.
    const std::string tabella(Nome);
    std::string sql = "SELECT " + tabella + "." + std::string(CampoData);
    for (const std::string_view nome : CampiRuote)
        sql += ", " + tabella + "." + (nome == "To" ? quotato(nome) : std::string(nome));
    return sql + " From " + tabella + " ORDER BY " + tabella + "." + std::string(CampoData);
}

} // namespace core
