#include "triplets/TestiTerzine.h"

#include "core/VbText.h"

#include <cstdio>

namespace triplets {

namespace {

template <typename Format>
std::string unisci(const std::vector<std::int16_t> &numeri, Format format)
{
    std::string out;
    for (const std::int16_t n : numeri) {
        if (!out.empty())
            out += '-';
        out += format(n);
    }
    return out;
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
    std::string out = unisci(v.primaRuota, dueCifre);
    accoda(out, unisci(v.secondaRuota, dueCifre));
    return out;
}

std::string testoColpi(const std::vector<int> &colpi)
{
    std::string out;
    for (const int c : colpi)
        out += ' ' + std::to_string(c);
    return out;
}

std::string testoEsiti(const std::vector<std::vector<std::int16_t>> &esiti)
{
    std::string out;
    for (const std::vector<std::int16_t> &e : esiti)
        accoda(out, unisci(e, intero));
    return out;
}

std::string testoUnDecimale(double valore, char separatore)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.1f", valore);
    std::string text = buffer;
    const std::size_t start = text[0] == '-' ? 1 : 0;
    if (text.compare(start, 2, "0.") == 0)
        text.erase(start, 1);
    if (text == "-.0")
        text = ".0";
    for (char &c : text)
        if (c == '.')
            c = separatore;
    return text;
}

} // namespace triplets
