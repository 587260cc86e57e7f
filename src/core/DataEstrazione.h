#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace core {

// Draw dates: shown as dd/mm/yyyy, stored in the databases as ISO yyyy-mm-dd.
// Both forms are parsed strictly, digit by digit, never by locale.
struct DataEstrazione
{
    int giorno = 0;
    int mese = 0;
    int anno = 0;

    std::string testo() const; // dd/mm/yyyy
    std::string iso() const;   // yyyy-mm-dd
    // Days since 1 January 1970, for ordering and weekday arithmetic.
    long giorniDal1970() const;
};

bool dataValida(int giorno, int mese, int anno);

// "dd/mm/yyyy" exactly ten characters.
std::optional<DataEstrazione> leggiDataTesto(std::string_view testo);
// "yyyy-mm-dd", optionally followed by a time ("yyyy-mm-dd hh:mm:ss").
std::optional<DataEstrazione> leggiDataIso(std::string_view testo);

} // namespace core
