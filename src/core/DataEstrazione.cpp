#include "core/DataEstrazione.h"

#include <chrono>
#include <cstdio>

namespace core {

namespace {

std::optional<int> cifre(std::string_view testo, std::size_t da, std::size_t quante)
{
    int valore = 0;
    for (std::size_t i = da; i < da + quante; ++i) {
        if (i >= testo.size() || testo[i] < '0' || testo[i] > '9')
            return std::nullopt;
        valore = valore * 10 + (testo[i] - '0');
    }
    return valore;
}

std::optional<DataEstrazione> componi(std::optional<int> d, std::optional<int> m,
                                      std::optional<int> y)
{
    if (!d || !m || !y || !dataValida(*d, *m, *y))
        return std::nullopt;
    return DataEstrazione{*d, *m, *y};
}

} // namespace

bool dataValida(int giorno, int mese, int anno)
{
    if (anno < 1 || mese < 1 || mese > 12 || giorno < 1)
        return false;
    const std::chrono::year_month_day ymd{std::chrono::year{anno},
                                          std::chrono::month{static_cast<unsigned>(mese)},
                                          std::chrono::day{static_cast<unsigned>(giorno)}};
    return ymd.ok();
}

std::string DataEstrazione::testo() const
{
    char testoData[32];
    std::snprintf(testoData, sizeof testoData, "%02d/%02d/%04d", giorno, mese, anno);
    return testoData;
}

std::string DataEstrazione::iso() const
{
    char testoData[32];
    std::snprintf(testoData, sizeof testoData, "%04d-%02d-%02d", anno, mese, giorno);
    return testoData;
}

long DataEstrazione::giorniDal1970() const
{
    const std::chrono::year_month_day ymd{std::chrono::year{anno},
                                          std::chrono::month{static_cast<unsigned>(mese)},
                                          std::chrono::day{static_cast<unsigned>(giorno)}};
    return std::chrono::sys_days{ymd}.time_since_epoch().count();
}

std::optional<DataEstrazione> leggiDataTesto(std::string_view testo)
{
    if (testo.size() != 10 || testo[2] != '/' || testo[5] != '/')
        return std::nullopt;
    return componi(cifre(testo, 0, 2), cifre(testo, 3, 2), cifre(testo, 6, 4));
}

std::optional<DataEstrazione> leggiDataIso(std::string_view testo)
{
    if (testo.size() < 10 || testo[4] != '-' || testo[7] != '-' ||
        (testo.size() > 10 && testo[10] != ' ' && testo[10] != 'T'))
        return std::nullopt;
    return componi(cifre(testo, 8, 2), cifre(testo, 5, 2), cifre(testo, 0, 4));
}

} // namespace core
