#include "core/ParametriProgramma.h"

#include "core/VbText.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Statement.h"
#include "core/db/Transaction.h"

#include <array>

namespace core {

namespace {

// The table must hold the three fields every reader and writer uses, or the
// program would fail later, at the first setting read, with no word of why.
db::Database &conCampiParametri(db::Database &database)
{
    static constexpr std::array<std::string_view, 3> Campi = {"Parametro", "Valore1", "Valore2"};
    if (!database.hasColumns("ParametriProgramma", Campi))
        throw db::DbError("Il database del programma \"" + database.path() +
                          "\" non ha la tabella ParametriProgramma con i campi Parametro, "
                          "Valore1 e Valore2");
    return database;
}

} // namespace

ParametriProgramma::ParametriProgramma(db::Database &database)
    : m_rs(conCampiParametri(database), "ParametriProgramma")
{
    m_rs.setIndex("PrimaryKey");
}

std::optional<std::string> ParametriProgramma::leggi(std::string_view chiave)
{
    if (!m_rs.seek("=", {db::Value{std::string(chiave)}}))
        return std::nullopt;
    const db::Value valore = m_rs.field("Valore1");
    return db::toText(valore);
}

std::optional<long long> ParametriProgramma::leggiNumero(std::string_view chiave)
{
    if (!m_rs.seek("=", {db::Value{std::string(chiave)}}))
        return std::nullopt;
    const db::Value valore = m_rs.field("Valore1");
    if (db::isNull(valore))
        return std::nullopt;
    return vbtext::roundHalfEven(vbtext::leadingNumber(db::toText(valore)));
}

bool ParametriProgramma::scrivi(std::string_view chiave, const std::string &valore)
{
    if (!m_rs.seek("=", {db::Value{std::string(chiave)}}))
        return false;
    m_rs.edit();
    m_rs.setField("Valore1", db::Value{valore});
    m_rs.update();
    return true;
}

void CreaTabellaParametri(db::Database &database)
{
    db::Transaction transaction(database);
    database.execute("CREATE TABLE ParametriProgramma ("
                     "Parametro TEXT COLLATE NOCASE, Valore1 TEXT, Valore2 TEXT)");
    database.execute("CREATE UNIQUE INDEX Primarykey ON ParametriProgramma (Parametro)");
    db::Statement insert = database.prepare(
        "INSERT INTO ParametriProgramma (Parametro, Valore1, Valore2) VALUES (?, ?, '')");
    const std::pair<const char *, const char *> chiavi[] = {
        {"PercorsoArchivio", ""},
        {"EstrazioneIniziale", "1"},
        {"IndirizzoInternet", ""},
        {"PercorsoDati.iii", ""},
    };
    for (const auto &[chiave, valore] : chiavi) {
        insert.bind(1, std::string_view{chiave}).bind(2, std::string_view{valore});
        insert.step();
        insert.reset();
    }
    transaction.commit();
}

} // namespace core
