#include "triplets/TestiTerzine.h"

#include "core/VbText.h"

#include <cstdio>

namespace triplets {

namespace {

template <typename Format>
std::string unisci(const std::vector<std::int16_t> &numeri, Format formato)
{
    std::string risultato;
    for (const std::int16_t n : numeri) {
        if (!risultato.empty())
            risultato += '-';
        risultato += formato(n);
    }
    return risultato;
}

void accoda(std::string &testo, const std::string &parte)
{
    if (parte.empty())
        return;
    if (!testo.empty())
        testo += ' ';
    testo += parte;
}

std::string dueCifre(int n)
{
    return core::vbtext::twoDigits(n);
}

std::string intero(int n)
{
    return std::to_string(n);
}

} // namespace

std::string testoTerzina(Terzina t)
{
    return unisci({t.a, t.b, t.c}, dueCifre);
}

std::string testoVincita(const VincitaTerzina &v)
{
    std::string risultato = unisci(v.primaRuota, dueCifre);
    accoda(risultato, unisci(v.secondaRuota, dueCifre));
    return risultato;
}

std::string testoColpi(const std::vector<int> &colpi)
{
    std::string risultato;
    for (const int c : colpi)
        risultato += ' ' + std::to_string(c);
    return risultato;
}

std::string testoEsiti(const std::vector<std::vector<std::int16_t>> &esiti)
{
    std::string risultato;
    for (const std::vector<std::int16_t> &e : esiti)
        accoda(risultato, unisci(e, intero));
    return risultato;
}

std::string testoUnDecimale(double valore, char separatore)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.1f", valore);
    std::string testo = buffer;
    const std::size_t inizio = testo[0] == '-' ? 1 : 0;
    if (testo.compare(inizio, 2, "0.") == 0)
        testo.erase(inizio, 1);
    if (testo == "-.0")
        testo = ".0";
    for (char &c : testo)
        if (c == '.')
            c = separatore;
    return testo;
}

} // namespace triplets
