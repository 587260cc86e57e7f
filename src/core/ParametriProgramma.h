#pragma once

#include "core/db/Recordset.h"

#include <optional>
#include <string>
#include <string_view>

namespace core::db {
class Database;
}

namespace core {

// The settings table of the program database, held open as one recordset on
// its index "Primarykey". Keys compare without regard to case. A reader of a
// missing key gets nothing and keeps its value; a writer of a missing key
// stores nothing: rows are never added.
class ParametriProgramma
{
public:
    // Throws db::DbError when the table or its index is missing.
    explicit ParametriProgramma(db::Database &database);

    std::optional<std::string> leggi(std::string_view chiave);
    // Valore1 read as a number rounded to a whole number; a text with no number
    // in front reads 0. Nothing when the key is absent; a null Valore1 also
    // gives nothing, as the conversion of a null fails.
    std::optional<long long> leggiNumero(std::string_view chiave);
    // Stores Valore1 of an existing key; false (nothing stored) when absent.
    bool scrivi(std::string_view chiave, const std::string &valore);

private:
    db::Recordset m_rs;
};

// Creates the program database's table, its unique case-blind index
// "Primarykey" and the keys the program reads, in an empty database.
void CreaTabellaParametri(db::Database &database);

} // namespace core
